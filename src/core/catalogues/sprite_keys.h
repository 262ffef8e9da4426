/*
 * Declares the key enumerations by which the sprite catalogues are searched; a key that is looked
 * up needs exactly one entry there, while `BossState::None` is answered before any search.
 */
#pragma once

#include "core/named_enum.h"

// Keys of the sprite catalogue that belong to it alone.

NAMED_ENUM(ManagerType, int, Truck = 0, Loader = 1, Conveyor = 2);

NAMED_ENUM(ProgressColor, int, Green = 0, Blue = 1);

/// The boss character's face on event popups; `None` shows no boss.
NAMED_ENUM(BossState, int, None = -1, Normal = 0, Like = 1, Attention = 2, Money = 3);

// Values 7 to 9 and 14 to 19 have no member. Give a new member its own literal: left out, it takes
// the previous value plus one, so one placed after `FreeDollar` would be 43, equal to
// `Conveyor0Level3Icon`, and `ToString` would return the earlier name for both.
NAMED_ENUM(IconType, int, Globe = 0, Lock = 1, Dollar = 2, EmptyStar = 3, Star = 4, CashGrow = 5, SpeedGrow = 6,
           LoaderCapacity = 10, LoaderLoadSpeed = 11, TruckCapacity = 12, TruckLoadSpeed = 13, Conveyor0Icon = 20,
           Conveyor1Icon = 21, Conveyor2Icon = 22, Conveyor3Icon = 23, Loader0Icon = 24, Loader1Icon = 25,
           Loader2Icon = 26, Loader3Icon = 27, Truck0Icon = 28, Truck1Icon = 29, Truck2Icon = 30, Truck3Icon = 31,
           Marketing0Icon = 32, Marketing1Icon = 33, Marketing2Icon = 34, Marketing3Icon = 35, Generator0Icon = 36,
           Generator1Icon = 37, Generator2Icon = 38, Generator3Icon = 39, Gold = 40, FreeGold = 41, FreeDollar = 42,
           Conveyor0Level3Icon = 43, Conveyor1Level3Icon = 44, Conveyor2Level3Icon = 45, Conveyor3Level3Icon = 46,
           Loader0Level3Icon = 47, Loader1Level3Icon = 48, Loader2Level3Icon = 49, Loader3Level3Icon = 50,
           Truck0Level3Icon = 51, Truck1Level3Icon = 52, Truck2Level3Icon = 53, Truck3Level3Icon = 54,
           ExperienceStar = 55, GreenArrowUp = 56, RedArrowDown = 57);
