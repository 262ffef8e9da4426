#pragma once

#include <string_view>

#include "ui/screens/pipeline/pipeline_popup_presenter.h"

class Node;
class Theme;

/// The conveyor, loader or truck popup: a sheet titled by `titleKey` whose list holds one card per object of
/// the kind, each card named after its object's id.
void BuildPipelinePopup(Node& root, const Theme& theme, std::string_view titleKey, PipelineKind kind,
                        PipelinePopupServices services);
