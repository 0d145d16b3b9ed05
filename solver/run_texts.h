#pragma once
// The texts by which a run's prompts and its ends are recognised from outside: the captions of
// its prompts and the lines that end its report. The run session reads them to tell assistive
// technology what a prompt asks for and how a run ended.

#include <string_view>

namespace solver {

// The order prompt's caption, and the report line written before each time it is asked.
inline constexpr std::string_view kOrderLine =
    " Forneca o numero de equacoes , tal que 0 < n < 51 ";
inline constexpr std::string_view kCoefficientCaption = "a[i,j]";
inline constexpr std::string_view kRightHandSideCaption = "b[i]";
inline constexpr std::string_view kAnotherVectorCaption = "Outro vetor B";
inline constexpr std::string_view kRootsHeading = "Raizes Calculadas";
inline constexpr std::string_view kSingularLine = "Matriz Singular";

}  // namespace solver
