#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "core/catalogues/catalogue.h"
#include "core/catalogues/sprite_keys.h"

struct Sprite;  // engine/ui/sprite.h; the art library owns every sprite for the whole run

// Keys that their own floors declare (data: grades, jobs, event results and effect templates; the screens:
// button states). The catalogue needs only their names.
enum class GradeType : int;
enum class JobType : int;
enum class EventResult : int;
enum class EventEffectsTemplate : int;
enum class ButtonState : int;

struct GradeAssets {
    glm::u8vec4 color{255};
};

struct ManagerAssets {
    const Sprite* titleBackground = nullptr;
    const Sprite* workerIcon = nullptr;
};

struct JobIcons {
    const Sprite* person = nullptr;
    const Sprite* job = nullptr;
};

/// The sprites that views look up by key. Each lookup takes the one entry of its key and throws when there
/// is none or more than one (see `Catalogue`); a sprite of null means "none".
struct SpritesAssets {
    Catalogue<GradeType, GradeAssets> gradeAssets;
    Catalogue<ManagerType, ManagerAssets> managersAssets;
    Catalogue<ButtonState, const Sprite*> buttonsSprites;
    Catalogue<ButtonState, const Sprite*> pinSprites;
    Catalogue<IconType, const Sprite*> icons;
    Catalogue<ProgressColor, const Sprite*> progressSprites;
    Catalogue<EventEffectsTemplate, const Sprite*> effectsIcons;
    Catalogue<JobType, JobIcons> jobIcons;
    Catalogue<BossState, const Sprite*> bossSprites;
    Catalogue<EventResult, std::vector<const Sprite*>> emotionsSprites;

    const GradeAssets& GetAssetsForGrade(GradeType grade) const { return gradeAssets.Get(grade); }
    const ManagerAssets& GetManagerAssets(ManagerType manager) const { return managersAssets.Get(manager); }
    const Sprite* GetButtonSprite(ButtonState state) const { return buttonsSprites.Get(state); }
    const Sprite* GetPinSprite(ButtonState state) const { return pinSprites.Get(state); }
    const Sprite* GetIcon(IconType icon) const { return icons.Get(icon); }
    const Sprite* GetProgressSprite(ProgressColor color) const { return progressSprites.Get(color); }
    const JobIcons& GetJobIcons(JobType job) const { return jobIcons.Get(job); }

    /// None for `BossState::None`, which is never looked up.
    const Sprite* GetBossSprite(BossState state) const;
    /// None for the `Empty` template (-1), which is never looked up.
    const Sprite* GetIconForEvent(EventEffectsTemplate effects) const;
    /// One of the result's faces, drawn uniformly; none without a result or without faces.
    const Sprite* GetEmotionForResult(std::optional<EventResult> result) const;
};
