/*
 * Regular expressions pull numbers out of the text of a level curve formula, collecting thresholds
 * and coefficients in two parallel lists that are then zipped into a sorted map. The list of
 * thresholds always starts with 0, so what is pushed next decides whether a coefficient belongs to
 * its own threshold or to the one before. The patterns depend on exact spacing and brackets, and a
 * part that doesn't match is skipped without an error.
 */
#include "data/balances/formula_evaluator.h"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>
#include <vector>

#include "engine/log/log.h"

namespace {

// Spreadsheet exports carry literal "\r" and "\n" sequences.
std::string Clean(std::string text) {
    // The search restarts at the beginning after each erase, so a sequence that forms when its
    // neighbours close up is removed too.
    for (const char* escape : {"\\r", "\\n"}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape)) text.erase(at, 2);
    }
    return text;
}

// Stops at the shorter list, so a trailing threshold without a coefficient is dropped. A repeated
// threshold throws instead of overwriting the first.
FormulaEvaluator::Coefficients Pair(const std::vector<int>& thresholds, const std::vector<double>& coefficients) {
    FormulaEvaluator::Coefficients result;
    for (std::size_t i = 0; i < std::min(thresholds.size(), coefficients.size()); ++i) {
        if (!result.emplace(thresholds[i], coefficients[i]).second) {
            throw std::invalid_argument(fmt::format("threshold {} appears twice", thresholds[i]));
        }
    }
    return result;
}

/// For every match of `pattern`, the level in its group `levelGroup` and the coefficient in its group
/// `coefficientGroup`.
void AddSteps(const std::string& formula, const std::regex& pattern, int levelGroup, int coefficientGroup,
              std::vector<int>& thresholds, std::vector<double>& coefficients) {
    for (std::sregex_iterator it(formula.begin(), formula.end(), pattern), end; it != end; ++it) {
        // Both lists grow together, one entry per match. A number too large for int makes `stoi`
        // throw `std::out_of_range`.
        thresholds.push_back(std::stoi((*it)[levelGroup]));
        coefficients.push_back(std::stod((*it)[coefficientGroup]));
    }
}

}  // namespace

FormulaEvaluator::Coefficients FormulaEvaluator::ExtractConditionalCoefficientsByComplex(std::string rawFormula) {
    auto formula = Clean(std::move(rawFormula));
    std::vector<int> thresholds{0};
    std::vector<double> coefficients;
    // The leading 0 shifts the pairing by one: "IF(A1<25, 1.5" followed by "IF(A1<50, 2" gives 0
    // to 1.5 and 25 to 2.
    AddSteps(formula, std::regex(R"(IF\(([A-Z]+[0-9]+)<(\d+), (\d+(?:\.\d+)?))"), 2, 3, thresholds, coefficients);
    auto max = std::to_string(MaxLevel);
    const std::regex last("IF\\(([A-Z]+[0-9]+)<" + max +
                          R"(, (\d+(?:\.\d+)?) \^ (\d+(?:\.\d+)?), (\d+(?:\.\d+)?) \^ )" + max);
    std::smatch match;
    // Group 4 is the base of the else branch, which applies from `MaxLevel` on. Without it the
    // last threshold stays unpaired.
    if (std::regex_search(formula, match, last)) coefficients.push_back(std::stod(match[4]));
    return Pair(thresholds, coefficients);
}

FormulaEvaluator::Coefficients FormulaEvaluator::ExtractBaseCoefficientsByComplex(std::string rawFormula) {
    auto formula = Clean(std::move(rawFormula));
    std::vector<int> thresholds{0};
    std::vector<double> coefficients;
    std::smatch match;
    if (std::regex_search(formula, match, std::regex(R"(\* \((\d+(?:\.\d+)?) \^ ([A-Z]+[0-9]+)\) \*)"))) {
        coefficients.push_back(std::stod(match[1]));
    }
    // Unlike the IF chain, each term brings its own threshold: "(1.2 ^ MAX(A1-25, 0))" gives 25 to
    // 1.2, after the base coefficient at 0.
    AddSteps(formula, std::regex(R"(\((\d+(?:\.\d+)?) \^ MAX\(([A-Z]+[0-9]+)-(\d+), 0\)\))"), 3, 1, thresholds,
             coefficients);
    // Closes the curve with a factor of 1 at level 500.
    thresholds.push_back(MaxLevel);
    coefficients.push_back(1);
    return Pair(thresholds, coefficients);
}

FormulaEvaluator::Coefficients FormulaEvaluator::ExtractBaseCoefficients(const std::string& formula) {
    std::vector<int> thresholds{0};
    std::vector<double> coefficients;
    std::smatch match;
    if (std::regex_search(formula, match, std::regex(R"(\* \((\d+(?:\.\d+)?) \^ \(([A-Z]+[0-9]+)\)\) \*)"))) {
        coefficients.push_back(std::stod(match[1]));
    }
    AddSteps(formula, std::regex(R"(\((\d+(?:\.\d+)?) \^ \(\(([A-Z]+[0-9]+)-(\d+))"), 3, 1, thresholds, coefficients);
    thresholds.push_back(MaxLevel);
    // The closing coefficient comes from the formula, as in ")),1.05)"; when the other parts
    // matched but this one didn't, `Pair` drops the 500.
    if (std::regex_search(formula, match, std::regex(R"(\)\),(\d+(?:\.\d+)?)\))")))
        coefficients.push_back(std::stod(match[1]));
    return Pair(thresholds, coefficients);
}

std::pair<FormulaEvaluator::Coefficients, FormulaEvaluator::Coefficients>
FormulaEvaluator::ParseComplexFormulaToDictionaries(const std::string& formula) {
    auto conditional = ExtractConditionalCoefficientsByComplex(formula);
    auto base = ExtractBaseCoefficientsByComplex(formula);
    std::string text = "Thresholds and Coefficients:";
    for (const auto& [threshold, coefficient] : conditional)
        text += fmt::format("\nThreshold: {}, Coefficient: {}", threshold, coefficient);
    text += "\n\nBase Coefficients:";
    for (const auto& [threshold, coefficient] : base)
        text += fmt::format("\nThreshold: {}, Coefficient: {}", threshold, coefficient);
    Log::Info("{}", text);
    return {conditional, base};
}
