#pragma once

class NewReputationDataProxy;
class Node;
class Theme;

/// The rating popup: five stars, the level out of five, and the three bonuses in a card each.
void BuildRatingInfoPopup(Node& root, const Theme& theme, const NewReputationDataProxy& reputation);
