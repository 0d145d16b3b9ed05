#pragma once
// The main window as designed, at 96 pixels per inch for a font of line height 13: its font, its
// controls' places and the texts it shows, and the texts of the menu and dialogs beyond it. The
// window programs caption and place their controls by it (scaled by shell/window_layout.h), and
// the web page's HTML and CSS are written from it when the page is built (web/page_file.cpp).

#include <string>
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

// The report menu's items after the edit control's own, each with the letter that "&" marks as its
// access key, and its shortcut: Ctrl with controlKey, where that is not '\0'.
struct MenuItem {
    std::string_view text;
    char controlKey;
};
inline constexpr MenuItem kSaveReportItem{"&Salvar relatório…", 'S'};
inline constexpr MenuItem kPrintReportItem{"&Imprimir…", 'P'};
inline constexpr MenuItem kCopyAnswersItem{"Copiar &respostas", '\0'};

// The shortcut as a menu shows it after the item's text ("Ctrl+S"); empty where there is none.
inline std::string ShortcutText(const MenuItem& item) {
    return item.controlKey == '\0' ? std::string() : std::string("Ctrl+") + item.controlKey;
}

// The dialogs of those items: their titles and the save dialog's file types.
inline constexpr std::string_view kSaveReportTitle = "Salvar relatório";
inline constexpr std::string_view kPrintReportTitle = "Imprimir relatório";
inline constexpr std::string_view kTextFilesFilter = "Texto (*.txt)";
inline constexpr std::string_view kAllFilesFilter = "Todos os arquivos (*.*)";

// The matrices view of the last run (shell/matrices_view.h): the report menu's item, its
// window's title and its buttons.
inline constexpr std::string_view kMatricesItem = "Ver matrizes…";
inline constexpr std::string_view kMatricesTitle = "Matrizes da ultima execucao";
inline constexpr std::string_view kCopyGridCaption = "Copiar";
inline constexpr std::string_view kCopyAllCaption = "Copiar tudo";
inline constexpr std::string_view kCloseCaption = "Fechar";

}  // namespace shell::design
