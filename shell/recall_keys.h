#pragma once
// The keys of a prompt that recall the last run's answers (see run_session.h), as every window
// tells them in the prompt's tooltip and accessible description.

#include <string_view>

namespace shell {

inline constexpr std::string_view kRecallKeysHint =
    "Seta para cima: a resposta dada aqui na última execução (seta para baixo: o texto de "
    "antes). F2: as respostas seguintes da última execução, até onde ela parou.";

}  // namespace shell
