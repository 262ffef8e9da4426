#pragma once

#include <map>
#include <string>
#include <utility>

/// Designers' tooling: turns the text of a spreadsheet formula of a level curve into the rows of the curve,
/// maps from a threshold level to a coefficient. Nothing in the game calls it.
class FormulaEvaluator {
public:
    static constexpr int MaxLevel = 500;
    using Coefficients = std::map<int, double>;

    /// The coefficients of the formula's IF chain, each applying from the threshold before it.
    static Coefficients ExtractConditionalCoefficientsByComplex(std::string rawFormula);
    /// The base coefficient and the growth factors of the MAX(level - threshold, 0) terms.
    static Coefficients ExtractBaseCoefficientsByComplex(std::string rawFormula);
    /// The same for a formula written with ((level - threshold)) terms.
    static Coefficients ExtractBaseCoefficients(const std::string& formula);
    /// Both dictionaries of a complex formula, also written to the log.
    static std::pair<Coefficients, Coefficients> ParseComplexFormulaToDictionaries(const std::string& formula);
};
