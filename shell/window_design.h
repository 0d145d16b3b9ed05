#pragma once
// The main window as designed, at 96 pixels per inch for a font of line height 13: its font, its
// controls' places and the texts it shows. The window programs caption and place their controls
// by it (scaled by shell/window_layout.h), and the web page's HTML and CSS are written from it
// when the page is built (web/page_file.cpp).

#include <string_view>

#include "shell/window_layout.h"

namespace shell::design {

inline constexpr int kDpi = 96;
inline constexpr std::string_view kFontFace = "Tahoma";
inline constexpr int kFontHeight = -11;  // a character height of 11 pixels: 8 point
inline constexpr int kLineHeight = 13;

inline constexpr layout::MainWindowLayout kMainWindow{
    .client = {806, 597},
    .memo1 = {0, 0, 577, 593},
    .button1 = {600, 8, 193, 65},
    .button2 = {600, 104, 193, 81},
};

inline constexpr std::string_view kFormCaption = "Resolucao de sistemas lineares por Fatoracao LU";
inline constexpr std::string_view kMemo1Name = "Relatorio";  // the report area's accessible name
inline constexpr std::string_view kButton1Caption = "Limpar";
inline constexpr std::string_view kButton2Caption = "Executar";

// The prompt dialog's buttons, in English as the platform's own dialogs have them.
inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kCancelCaption = "Cancel";

// The matrices view of the last run (shell/matrices_view.h): the report menu's item, its
// window's title and its buttons.
inline constexpr std::string_view kMatricesItem = "Ver matrizes…";
inline constexpr std::string_view kMatricesTitle = "Matrizes da ultima execucao";
inline constexpr std::string_view kCopyGridCaption = "Copiar";
inline constexpr std::string_view kCopyAllCaption = "Copiar tudo";
inline constexpr std::string_view kCloseCaption = "Fechar";

}  // namespace shell::design
