// The page's behaviour: the buttons, the prompt dialog, the error box and the decimal separator;
// the report area is report.js's. The solve run itself is the core's, in WebAssembly; it calls
// `page` below.
'use strict';

const Form1 = document.getElementById('Form1');
const Button1 = document.getElementById('Button1');
const Button2 = document.getElementById('Button2');
const Copiar = document.getElementById('Copiar');
const Salvar = document.getElementById('Salvar');
const CopiarRespostas = document.getElementById('CopiarRespostas');
const VerMatrizes = document.getElementById('VerMatrizes');

// The core's names of the values that cross (web/page_names.h); given by start() with the core.
let names = null;

// The dialogs' keys are the core's rule (shell/prompt_keys.h): a key as the core knows it (by the
// browser's name for it), and where it was pressed.
function keyArguments(event, editBox) {
  const keys = names.DialogKey;
  const key = Object.hasOwn(keys, event.key) ? keys[event.key] : keys.Unidentified;
  let focus = names.KeyFocus.dialog;
  if (event.target === editBox) focus = names.KeyFocus.editBox;
  else if (event.target instanceof HTMLButtonElement) focus = names.KeyFocus.button;
  return [key, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey, focus];
}

// Shows the dialog modally until it closes; resolves with the value it was closed with, at once
// when closed through dialog.settle(value), else (a close by the browser) on its close event.
// The focus goes back where it was.
function showModal(dialog, focusFirst) {
  const focused = document.activeElement;
  return new Promise((resolve) => {
    // A close event of an earlier showing can arrive after the dialog has opened again.
    const onClose = () => {
      if (!dialog.open) dialog.settle(dialog.returnValue);
    };
    dialog.settle = (value) => {
      dialog.removeEventListener('close', onClose);
      if (dialog.open) dialog.close(value);
      if (focused instanceof HTMLElement) focused.focus();
      resolve(value);
    };
    dialog.returnValue = '';
    dialog.addEventListener('close', onClose);
    dialog.showModal();
    focusFirst();
  });
}

// A key pressed while an input method composes text is the input method's: its Enter commits the
// composition, its Esc drops it (a browser tells such a key by isComposing, or by key code 229).
function isInputMethodKey(event) {
  return event.isComposing || event.keyCode === 229;
}

// Carries out what the core's rule gave a key: Enter on a button presses it, Enter elsewhere does
// what onEnter does, Esc what onEscape does; with a modifier they do nothing; true when the key
// was the rule's, not the browser's.
function actOnKey(action, event, { onEnter, onEscape }) {
  const actions = names.KeyAction;
  if (action === actions.toolkit) return false;
  event.preventDefault();
  if (action === actions.pressButton) event.target.click();
  else if (action === actions.confirm) onEnter();
  else if (action === actions.cancel) onEscape();
  return true;
}

// Enter and Esc in the error box, by the core's rule (given by start() with the core).
let pressDialogKey = () => names.KeyAction.toolkit;

function closeOnKeys(dialog, onEnter, onEscape) {
  dialog.addEventListener('keydown', (event) => {
    if (isInputMethodKey(event)) return;
    actOnKey(pressDialogKey(keyArguments(event, null)), event, { onEnter, onEscape });
  });
}

// Recall of the last run's answers in the prompt (shell/run_session.h): Up arrow puts into the box
// the answer the prompt at this position got in the last run, selected, and Down arrow puts back
// what the box held; F2 answers this prompt and the following ones with the last run's answers, up
// to the prompt at which it ended, where the last run went on past this one (else it does
// nothing). The core's rule says which key does what (shell/prompt_keys.h).
const InputBoxDialog = {
  dialog: document.getElementById('InputBox'),
  caption: document.getElementById('InputBoxCaption'),
  prompt: document.getElementById('InputBoxPrompt'),
  edit: document.getElementById('InputBoxEdit'),
  keysHint: document.getElementById('InputBoxKeys'),
  // The core's rules for a pasted text (shell::IsAnswerBlock) and for the keys of a showing of the
  // prompt (shell::PromptKeys); given by start() with the core.
  isAnswerBlock: () => false,
  beginKeys: () => {},
  pressKey: () => names.KeyAction.toolkit,
  shownBox: () => ({ text: '', anchor: 0, caret: 0 }),

  init() {
    const ok = () => this.dialog.settle('ok');
    const cancel = () => this.dialog.settle('cancel');
    document.getElementById('InputBoxOK').addEventListener('click', ok);
    document.getElementById('InputBoxCancel').addEventListener('click', cancel);
    this.dialog.addEventListener('keydown', (event) => this.actOnKey(event, ok, cancel));
    // Every way of pasting (keys, context menu) comes as this event; a block closes the dialog
    // whole instead of going into the box, where its line breaks would be lost. The core keeps
    // the block it was told of, for the answer.
    this.edit.addEventListener('paste', (event) => {
      const pasted = event.clipboardData?.getData('text/plain') ?? '';
      if (!this.isAnswerBlock(pasted)) return;
      event.preventDefault();
      this.dialog.settle('block');
    });
  },

  // The page tells the recall keys in the edit box's tooltip and accessible description.
  setKeysHint(hint) {
    this.keysHint.textContent = hint;
    this.edit.title = hint;
  },

  actOnKey(event, onEnter, onEscape) {
    if (isInputMethodKey(event)) return;
    const { edit } = this;
    const backward = edit.selectionDirection === 'backward';
    const [anchor, caret] = backward ? [edit.selectionEnd, edit.selectionStart]
                                     : [edit.selectionStart, edit.selectionEnd];
    const action = this.pressKey(keyArguments(event, edit), edit.value, anchor, caret);
    if (action === names.KeyAction.showInBox) {
      event.preventDefault();
      this.showInBox(this.shownBox());
    } else if (action === names.KeyAction.recallRest) {
      event.preventDefault();
      this.dialog.settle('recall');
    } else {
      actOnKey(action, event, { onEnter, onEscape });
    }
  },

  showInBox({ text, anchor, caret }) {
    this.edit.value = text;
    const direction = anchor > caret ? 'backward' : 'forward';
    this.edit.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret), direction);
  },

  // The answer: the text as typed after OK; the default text after Cancel, Esc or any other
  // close; a block pasted into the box, whose text the core took at the paste; or the recall of
  // the rest. recall tells what the last
  // run gave this prompt (lastAnswer, or null) and whether F2 can recall the rest.
  async show(caption, prompt, defaultText, recall = { lastAnswer: null, canRecallRest: false }) {
    this.caption.textContent = caption;
    this.prompt.textContent = prompt;
    this.edit.value = defaultText;
    this.beginKeys(recall);
    const result = await showModal(this.dialog, () => {
      this.edit.focus();
      this.edit.select();
    });
    if (result === 'block') return { text: '', kind: names.AnswerKind.block };
    if (result === 'recall') return { text: '', kind: names.AnswerKind.recallRest };
    return { text: result === 'ok' ? this.edit.value : defaultText, kind: names.AnswerKind.typed };
  },
};

const ErrorBoxDialog = {
  dialog: document.getElementById('ErrorBox'),
  text: document.getElementById('ErrorBoxText'),
  button: document.getElementById('ErrorBoxOK'),

  init() {
    const close = () => this.dialog.settle('ok');
    this.button.addEventListener('click', close);
    closeOnKeys(this.dialog, close, close);
  },

  async show(message) {
    this.text.textContent = message;
    await showModal(this.dialog, () => this.button.focus());
  },
};

// The report out of the page: its text with the platform's line breaks, copied to the clipboard
// or downloaded as a UTF-8 text file under the core's name for it (shell::SavedReportName), which
// sorts by the time it was saved; and the last run's answers, copied as a block to paste back into
// a first prompt.
function withPlatformLineBreaks(text) {
  const platform = navigator.userAgentData?.platform ?? navigator.platform;
  return /^Win/.test(platform) ? text.replace(/\n/g, '\r\n') : text;
}

function reportWithPlatformLineBreaks() {
  return withPlatformLineBreaks(reportText());
}

function copyReport() {
  return navigator.clipboard.writeText(reportWithPlatformLineBreaks());
}

function saveReport(core) {
  core._TellSavedReportName();
  const file = new Blob([reportWithPlatformLineBreaks()], { type: 'text/plain;charset=utf-8' });
  const link = Object.assign(document.createElement('a'),
                             { href: URL.createObjectURL(file), download: core.savedReportName });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);  // long after the download has read it
}

function hasLastAnswers(core) {
  core._TellLastAnswers();
  return core.lastAnswers !== '';
}

function copyLastAnswers(core) {
  core._TellLastAnswers();
  return navigator.clipboard.writeText(withPlatformLineBreaks(core.lastAnswers));
}

// What the core calls, `Module.page` in web/page_run.cpp, and what a run shows: inputBox resolves
// with a prompt's answer, which the run waits for; runEnded is given the run's error, or null,
// at its end. addLines, for the browser tests and benchmarks, hands lines (each ended by a line
// break) to the core, which appends them as a run does.
const page = {
  openReportEnd,
  appendToReport,
  addLines: () => {},
  runEnded: () => {},
  inputBox: (caption, prompt, defaultText, recall) => InputBoxDialog.show(caption, prompt, defaultText, recall),
  showError: (message) => ErrorBoxDialog.show(message),
};

// Reachable from outside the page's script too: the browser tests and benchmarks call them, and
// read the core's names as window.luNames once the core is there.
window.luPage = page;
window.luReportText = reportText;

// "Executar": the core's run, which waits at each prompt for page.inputBox's answer
// (web/page_run.h).
async function runSolve(core) {
  const error = await new Promise((resolve) => {
    page.runEnded = resolve;
    core._Button2Click();
  });
  if (error !== null) await page.showError(error);
}

// The separator of the browser's first language, by the core's rule for a locale's setting.
function decimalSeparatorSetting() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '';
}

// The core this browser runs (lu-core-choice.js). Browsers fetch nothing from a local file, so
// there the WebAssembly comes as a script, the build without vector instructions.
async function coreOptions() {
  if (location.protocol !== 'file:') {
    return { page, locateFile: (file) => (file === 'lu-core.wasm' ? luCoreWasmFile : file) };
  }
  await new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement('script'), { src: 'lu-core-wasm.js' });
    script.addEventListener('load', resolve);
    script.addEventListener('error', reject);
    document.head.append(script);
  });
  return { page, wasmBinary: Uint8Array.from(atob(window.luCoreWasm), (c) => c.charCodeAt(0)) };
}

// Offline after one visit, when served: browsers run no service worker for a local file.
function keepForOffline() {
  if (location.protocol === 'file:' || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy:', error));
}

async function start() {
  ReportCaret.init();
  ReportHistory.init();
  keepPastedLineBreaks();
  InputBoxDialog.init();
  ErrorBoxDialog.init();
  const core = await createLuCore(await coreOptions());
  core._TellNames();
  names = core.names;
  window.luNames = names;
  pressDialogKey = (args) => core._PressDialogKey(...args);
  InputBoxDialog.beginKeys = ({ lastAnswer, canRecallRest }) => {
    if (lastAnswer !== null) core.lastAnswer = lastAnswer;
    core._BeginPromptKeys(lastAnswer !== null, canRecallRest);
  };
  InputBoxDialog.pressKey = (args, text, anchor, caret) => {
    core.boxText = text;
    return core._PressPromptKey(...args, anchor, caret);
  };
  InputBoxDialog.shownBox = () => core.shownBox;
  const readDecimalSeparator = () => {
    core.decimalSeparatorSetting = decimalSeparatorSetting();
    core._SetDecimalSeparatorFromLocale();
  };
  readDecimalSeparator();
  window.addEventListener('languagechange', readDecimalSeparator);
  InputBoxDialog.isAnswerBlock = (text) => {
    core.pasted = text;
    return core._IsPastedBlock() === 1;
  };
  page.addLines = (lines) => {
    core.lines = lines;
    core._AddLines();
  };
  core._TellRecallKeysHint();
  InputBoxDialog.setKeysHint(core.recallKeysHint);

  // Runs never overlap, and the window takes no input during a run: it is inert until the run
  // ends (which also spares the report's layout when each dialog opens), then the focus is back
  // where it was. The report is neither copied nor saved in the middle of a run.
  let running = false;
  const setRunning = (value) => {
    running = value;
    Form1.inert = value;
    Copiar.disabled = value;
    Salvar.disabled = value;
    CopiarRespostas.disabled = value || !hasLastAnswers(core);  // as in the windows' menus
    VerMatrizes.disabled = value;
    Memo1.setAttribute('aria-busy', String(value));
  };
  Button1.addEventListener('click', () => {
    if (!running) clearReport();
  });
  Button2.addEventListener('click', async () => {
    if (running) return;
    const focused = document.activeElement;
    setRunning(true);
    try {
      await runSolve(core);
    } finally {
      setRunning(false);
      if (focused instanceof HTMLElement) focused.focus();
    }
  });
  Copiar.addEventListener('click', copyReport);
  Salvar.addEventListener('click', () => saveReport(core));
  CopiarRespostas.addEventListener('click', () => copyLastAnswers(core));
  MatricesDialog.init(() => {
    core._TellMatrices();
    return core.matrices;
  }, (text) => navigator.clipboard.writeText(withPlatformLineBreaks(text)));
  VerMatrizes.addEventListener('click', () => MatricesDialog.show());
  setRunning(false);
  Button2.disabled = false;
  document.documentElement.dataset.ready = 'true';
  performance.mark('lu-ready');
  keepForOffline();
}

start();
