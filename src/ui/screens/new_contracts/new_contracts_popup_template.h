/*
 * Declares the builder of the contract offers popup.
 */
#pragma once

class Node;
class Theme;
struct NewContractsServices;

void BuildNewContractsPopup(Node& root, const Theme& theme, NewContractsServices& services);
