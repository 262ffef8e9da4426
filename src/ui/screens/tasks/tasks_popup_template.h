/*
 * Declares the function that builds the tasks popup under a root node.
 */
#pragma once

class Node;
class Theme;
struct TasksPopupServices;

void BuildTasksPopup(Node& root, const Theme& theme, TasksPopupServices services);
