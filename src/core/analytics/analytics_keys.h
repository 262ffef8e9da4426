#pragma once

#include "core/named_enum.h"

// The names of analytics events, of their parameters and of some values, sent as the members' own text; the
// numbers are never sent. Events from 0, parameters and values from 100, rewarded ads from 200, tutorials
// from 300. The backend expects these texts exactly, misspellings included: `avarage_fps`, and `instant_сash`,
// whose "с" is the Cyrillic es (U+0441); use `AnalyticsInstantCash` to name that one.
NAMED_ENUM(AnalyticsKeys, int,
           // events
           app_opened = 0, load_screen_initialized = 1, main_scene_loaded = 2, no_internet_popup = 3, app_crashed = 4,
           app_closed = 5, settings_opened = 6, contact_us = 8, sound = 9, location_opened = 10, shop_opened = 11,
           task_opened = 12, contracts_opened = 13, event_opened = 14, rateus_opened = 15, rateus_result = 16,
           tutorial_started_1 = 17, tutorial_step_2 = 18, tutorial_step_3 = 19, tutorial_step_4 = 20,
           tutorial_step_5 = 21, tutorial_step_6 = 22, tutorial_step_7 = 23, tutorial_step_8 = 24, tutorial_step_9 = 25,
           tutorial_step_10 = 26, tutorial_step_11 = 27, tutorial_ended_12 = 28, tutorial_reputation_13 = 29,
           tutorial_skipped = 30, buy_object = 31, object_upgraded = 32, got_rep = 33, got_soft = 34, got_hard = 35,
           hard_exchanged = 36, contract_activated = 37, task_completed = 38, random_event = 39, booster_spawned = 40,
           music = 43,
           // parameters and values
           app_version = 100, location_number = 101, session_duration = 102, avarage_fps = 103, on = 104, off = 105,
           value = 106, yes = 107, no = 108, none = 109, location = 110, name = 111, price_type = 112, amount = 113,
           lvl = 114, instant_сash = 115, income_boost = 116, type = 117, id = 118, group_id = 119, event_id = 120,
           reaction = 121, bribe = 122, result_id = 123, effect_id = 124, effect_value_x = 125, effect_value_y = 126,
           rarity = 127, price = 128, source = 129, last_completed_tutorial_step = 130,
           // rewarded ads
           video_ads_watch = 200, ad_type = 201, result = 202, connection = 203, placement = 204, hire_manager = 205,
           // tutorials
           tutorial_stt_start = 300, tutorial_stt_skip = 301, tutorial_stt_end = 302, tutorial_re_start = 303,
           tutorial_re_skip = 304, tutorial_re_end = 305, tutorial_power_start = 306, tutorial_power_skip = 307,
           tutorial_power_end = 308);

/// The value of `instant_сash`, whose name cannot be typed with a Latin keyboard.
inline constexpr AnalyticsKeys AnalyticsInstantCash = static_cast<AnalyticsKeys>(115);

/// Why a rewarded ad was asked for; the name is sent as it stands (`temportaty_boost` included).
NAMED_ENUM(AdsPlacement, int, without_placement = 0, free_shop = 1, task_x3 = 2, claim_income_x3 = 3,
           refresh_contracts = 4, renew_contract = 5, temportaty_boost = 6, instant_cash = 7, upgrade = 8,
           bribe_event = 9, event_ads = 10, new_level = 11);
