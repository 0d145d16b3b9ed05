#pragma once
// The main window: the report area Memo1 and the buttons "Limpar" and "Executar".

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "shell/run_session.h"

class TForm1 {
  public:
    // The prompt dialog: owner and what it is to show and recall → the answer (InputBox).
    using PromptFunction = std::function<shell::DialogAnswer(HWND, const shell::PromptRequest&)>;

    // "Executar" starts run, in the number format of the user's locale.
    explicit TForm1(shell::RunFunction run);
    TForm1(shell::RunFunction run, PromptFunction prompt);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Creates the window, placed by the system, and shows it as the start command asks.
    bool Create(HINSTANCE instance, int showCommand);
    HWND Handle() const { return handle_; }

    // AddLine for each of the lines (each ended by '\n') in turn: each placed at the end of
    // Memo1 as a line of its own, the caret after the last, in one change of Memo1 that the user
    // cannot undo.
    void AddLines(std::string_view lines);

    void Button1Click();
    void Button2Click();

    HWND Memo1 = nullptr;
    HWND Button1 = nullptr;
    HWND Button2 = nullptr;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate();
    void OnCommand(int id, HWND control, UINT code);
    void OnReportCommand(int id);
    LRESULT OnGetDefaultId() const;
    void OnNextDialogControl(WPARAM target, bool isHandle);
    void OnActivate(UINT state);
    void OnClose();
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnDestroy();

    void CreateFontForDpi(UINT dpi);
    void LayOut();
    void PlaceControls();
    bool MemoEndsWithLineBreak() const;

    shell::RunFunction run_;
    PromptFunction prompt_;
    shell::RunSession session_;  // keeps the last run's answers as long as the window is open
    numtext::NumberFormat format_;
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    int lineHeight_ = 13;
    HWND focusedControl_ = nullptr;  // given the focus back when the window is activated
    bool running_ = false;           // Button2Click is under way (a prompt or the error box open)
    bool closeRequested_ = false;    // during the run: the window closes when the run has ended
};
