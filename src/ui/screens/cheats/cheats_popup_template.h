/*
 * Declares the builder of the cheats popup, with its parameter types only forward-declared.
 */
#pragma once

class Node;
class Theme;
struct CheatsPopupServices;

void BuildCheatsPopup(Node& root, const Theme& theme, CheatsPopupServices& services);
