#pragma once

#include <glm/glm.hpp>

#include <string>

#include "core/big_amount.h"

/// base^power by repeated squaring; power 0 gives 1.
BigAmount Elevate(const BigAmount& base, unsigned power);
float Elevate(float base, unsigned power);

/// Cuts the number toward zero after `precision` decimals.
float Round(float number, int precision);
double Round(double number, int precision);

/// Turns `point` clockwise around `origin` by `radians`.
glm::vec2 RotateAroundClockwise(glm::vec2 point, glm::vec2 origin, float radians);

/// A point on the unit circle at an angle drawn uniformly from 0 to 2π.
glm::vec2 RandomOnUnitCircle();

/// A short count, cut down to three or four digits: "999", "1.23K", "1.5K", "12.3K", "123K", "1.23M", "12.3M".
std::string NumberToString(int number);
