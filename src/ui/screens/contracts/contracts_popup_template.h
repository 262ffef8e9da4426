/*
 * Declares the function that builds the contracts popup on a node.
 */
#pragma once

class Node;
class Theme;
struct ContractsPopupServices;

void BuildContractsPopup(Node& root, const Theme& theme, ContractsPopupServices services);
