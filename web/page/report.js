// The report area of the page: one plain text the program appends lines to and the user edits,
// kept as blocks so that appending costs the same however long the report is. lu.js uses it.
'use strict';

const Memo1 = document.getElementById('Memo1');

// The report area holds one plain text, shown as a stack of parts: blocks, and runs of other
// nodes between them (what the user types into an empty report). A part shows the text its nodes
// hold (a <br> as a line break) less the line break that ends its last line; the report's text is
// what its parts show, joined by line breaks. The program's lines go into the last block while
// that stays short, else into blocks of their own, and each empty line at the end is a block of its
// own (a <br>), so that an append lays out only its own blocks however long the report is. No
// block but the last holds a line break that it does not show: the browser's caret would skip
// the lines of a block above it that did.
// Long enough to keep the blocks few, short enough that laying one out again is quick.
const kAppendedBlockLength = 16384;

function isBlock(node) {
  return node.nodeName === 'DIV' || node.nodeName === 'P';
}

function heldText(node) {
  if (node.nodeType === Node.TEXT_NODE) return node.data;
  if (node.nodeName === 'BR') return '\n';
  let text = '';
  for (const child of node.childNodes) text += heldText(child);
  return text;
}

function holdsText(nodes) {
  return nodes.some((node) => heldText(node) !== '');
}

function withoutEndingLineBreak(text) {
  return text.endsWith('\n') ? text.slice(0, -1) : text;
}

// The container's parts in order, each the list of its nodes; a part that holds nothing shows
// nothing and is left out.
function partsOf(container) {
  const parts = [];
  let run = [];
  const endRun = () => {
    if (holdsText(run)) parts.push(run);
    run = [];
  };
  for (const node of container.childNodes) {
    if (!isBlock(node)) {
      run.push(node);
    } else {
      endRun();
      if (holdsText([node])) parts.push([node]);
    }
  }
  endRun();
  return parts;
}

function shownText(container) {
  return partsOf(container).map(partText).join('\n');
}

function partText(nodes) {
  if (nodes.length === 1 && isBlock(nodes[0])) return shownText(nodes[0]);
  return withoutEndingLineBreak(nodes.map(heldText).join(''));
}

function reportText() {
  return shownText(Memo1);
}

// The report's last part, found from its end; null when the report holds nothing.
function lastPart() {
  const run = [];
  for (let node = Memo1.lastChild; node; node = node.previousSibling) {
    if (!isBlock(node)) {
      run.unshift(node);
    } else if (holdsText(run)) {
      break;
    } else if (holdsText([node])) {
      return [node];
    }
  }
  return holdsText(run) ? run : null;
}

function textBlock(text) {
  return Object.assign(document.createElement('div'), { textContent: text });
}

function emptyLine() {
  const block = document.createElement('div');
  block.append(document.createElement('br'));
  return block;
}

// The nodes that show the text: a block of its lines up to the last one that is not empty, then
// an empty line for each line after it.
function nodesShowing(text) {
  let end = text.length;
  while (end > 0 && text[end - 1] === '\n') --end;
  const nodes = end > 0 ? [textBlock(text.slice(0, end))] : [emptyLine()];
  for (let i = end; i < text.length; ++i) nodes.push(emptyLine());
  return nodes;
}

function isEmptyLine(node) {
  return isBlock(node) && node.childNodes.length === 1 && node.firstChild.nodeName === 'BR';
}

// A block whose one text node shows all it holds: it holds no line break after its last line.
function isWhollyShownBlock(node) {
  if (!isBlock(node) || node.childNodes.length !== 1) return false;
  const text = node.firstChild;
  if (text.nodeType !== Node.TEXT_NODE || text.length === 0) return false;
  return text.substringData(text.length - 1, 1) !== '\n';
}

// Readies the report's end for lines to follow: an empty last line is taken away, for them to
// start on it, and a last part in another form than the program's (as the user's editing left
// it) is rebuilt as blocks that show the same. Returns whether the report's text ended with a
// line break, or was empty.
function openReportEnd() {
  const last = Memo1.lastChild;
  if (last && isEmptyLine(last)) {
    last.remove();
    showLastPartAsBlocks();
    return true;
  }
  if (last && isWhollyShownBlock(last)) return false;
  const part = lastPart();
  if (!part) return true;
  const shown = partText(part);
  const endsWithLineBreak = shown === '' || shown.endsWith('\n');
  if (shown !== '') part[0].before(...nodesShowing(endsWithLineBreak ? shown.slice(0, -1) : shown));
  for (const node of part) node.remove();
  return endsWithLineBreak;
}

// The report's last part rebuilt as blocks that show the same, unless it is in that form: a line
// break that ends a text the user left before a block would be one line break more to assistive
// technology than the report shows.
function showLastPartAsBlocks() {
  const last = Memo1.lastChild;
  if (!last || isEmptyLine(last) || isWhollyShownBlock(last)) return;
  const part = lastPart();
  if (!part) return;
  part[0].before(...nodesShowing(partText(part)));
  for (const node of part) node.remove();
}

// The last block's text node, when the lines can go into it: it shows all it holds, and stays
// short with them.
function textToAppendTo(lines) {
  const last = Memo1.lastChild;
  if (!last || !isWhollyShownBlock(last)) return null;
  return last.firstChild.length + lines.length < kAppendedBlockLength ? last.firstChild : null;
}

// Takes away the empty lines at the report's end; returns how many there were.
function takeEmptyLinesAtEnd() {
  let count = 0;
  for (; Memo1.lastChild && isEmptyLine(Memo1.lastChild); ++count) Memo1.lastChild.remove();
  return count;
}

// Appends the text as lines at the report's end, readied by openReportEnd. Empty lines left at
// the end go into the text's first line as line breaks, so that no empty line is a block of its
// own between two lines: a block's line break and its <br> would each be a line break to
// assistive technology, one line more than the report shows.
function appendAtReportEnd(text) {
  const [first, ...others] = nodesShowing(text);
  if (!isEmptyLine(first)) first.firstChild.insertData(0, '\n'.repeat(takeEmptyLinesAtEnd()));
  const into = isEmptyLine(first) ? null : textToAppendTo(first.textContent);
  if (into) into.appendData('\n' + first.textContent);
  else Memo1.append(first);
  Memo1.append(...others);
}

function topNode(node) {
  while (node.parentNode !== Memo1) node = node.parentNode;
  return node;
}

// The browser's edit of a selection that runs from the start of a line inside one block into
// another block takes away the line break before it too. That block is first cut in two there,
// so that the selection starts at a block's start, which the browser edits rightly. The
// browser's history of the nodes replaced no longer matches them, so it is forgotten.
function startSelectionAtBlock() {
  const selection = getSelection();
  if (selection.rangeCount === 0 || selection.isCollapsed) return;
  const range = selection.getRangeAt(0);
  const { startContainer, startOffset, endContainer, endOffset } = range;
  if (!Memo1.contains(startContainer) || !Memo1.contains(endContainer)) return;
  const block = topNode(startContainer);
  if (!isBlock(block) || topNode(endContainer) === block) return;
  const before = document.createRange();
  before.setStart(block, 0);
  before.setEnd(startContainer, startOffset);
  const held = heldText(before.cloneContents());
  const shown = partText([block]);
  if (!held.endsWith('\n') || held.length > shown.length) return;  // not at the block's end
  const rest = nodesShowing(shown.slice(held.length));
  block.replaceWith(...nodesShowing(held.slice(0, -1)), ...rest);
  const start = rest[0].firstChild.nodeName === 'BR' ? rest[0] : rest[0].firstChild;
  selection.setBaseAndExtent(start, 0, endContainer, endOffset);
  ReportHistory.forget();
}

// The report keeps its caret (or selection) while the focus is elsewhere, as a text area does:
// the browser has one selection for the whole page, and would put the caret at the report's
// start when the focus comes back from the keyboard.
const ReportCaret = {
  // One range, kept in place by the browser as the report changes (every range in the page is).
  range: document.createRange(),

  init() {
    document.addEventListener('selectionchange', () => {
      const selection = getSelection();
      if (selection.rangeCount === 0 || !Memo1.contains(selection.anchorNode)) return;
      const { startContainer, startOffset, endContainer, endOffset } = selection.getRangeAt(0);
      this.range.setStart(startContainer, startOffset);
      this.range.setEnd(endContainer, endOffset);
    });
    Memo1.addEventListener('focus', () => {
      const { startContainer, startOffset, endContainer, endOffset } = this.range;
      if (Memo1.contains(startContainer)) {
        getSelection().setBaseAndExtent(startContainer, startOffset, endContainer, endOffset);
      }
    });
  },

  // At the report's end, which holds text or an empty line; the page's selection too while the
  // report has the focus.
  toEnd() {
    const last = Memo1.lastChild;
    const [node, offset] = isEmptyLine(last) ? [last, 0] : [last.firstChild, last.firstChild.length];
    this.range.setStart(node, offset);
    this.range.collapse(true);
    if (document.activeElement === Memo1) getSelection().collapse(node, offset);
  },
};

// What the core appends for a batch of lines, the AddLine rule applied (shell::AppendedText)
// after the report's text as openReportEnd readied it and told whether it ended with a line
// break. The caret ends after the new text and the view follows it. The browser's undo does not
// reach back past it (ReportHistory).
function appendToReport(appended, endedWithLineBreak) {
  if (appended === '') return;
  appendAtReportEnd(endedWithLineBreak ? appended : appended.slice(1));
  ReportCaret.toEnd();
  ReportHistory.forget();
  scrollToEndBeforeNextFrame();
}

// The view follows the caret once per frame: scrolling at once would lay the report out again
// for every block of lines.
let scrollPending = false;
function scrollToEndBeforeNextFrame() {
  if (scrollPending) return;
  scrollPending = true;
  requestAnimationFrame(() => {
    scrollPending = false;
    Memo1.scrollTop = Memo1.scrollHeight;
  });
}

function clearReport() {
  Memo1.replaceChildren();
  ReportHistory.forget();
}

// The browser's undo and redo in the report reach only the user's own edits since the program
// last appended to it or emptied it, as when a program sets a text area's text. The browser
// keeps one history for the whole page and joins runs of typing into one step, so the user's
// steps are counted here: each edit is made a step of its own by ending the typing after it.
const ReportHistory = {
  undoable: 0,
  redoable: 0,

  init() {
    // The browser sends an undo or a redo to the element whose edit it takes back, which can be
    // the prompt's edit box while the report has the focus.
    document.addEventListener('beforeinput', (event) => {
      const left = { historyUndo: this.undoable, historyRedo: this.redoable }[event.inputType];
      const inReport = event.target === Memo1 || document.activeElement === Memo1;
      if (left === 0 && inReport) event.preventDefault();
    }, true);
    // Not for a drag, whose drop place the browser has already found among the nodes.
    Memo1.addEventListener('beforeinput', (event) => {
      const { inputType, isComposing } = event;
      if (!/^history|ByDrag$|FromDrop$/.test(inputType) && !isComposing) startSelectionAtBlock();
    });
    Memo1.addEventListener('input', (event) => this.count(event.inputType, event.isComposing));
    Memo1.addEventListener('compositionend', (event) => {
      if (event.data !== '') this.count('insertFromComposition', false);
    });
  },

  // A move by dragging is one step of two inputs: its deletion is counted with its insertion.
  count(inputType, isComposing) {
    if (inputType === 'historyUndo') {
      this.undoable -= 1;
      this.redoable += 1;
    } else if (inputType === 'historyRedo') {
      this.undoable += 1;
      this.redoable -= 1;
    } else if (!isComposing && inputType !== 'deleteByDrag') {
      this.undoable += 1;
      this.redoable = 0;
      endTyping();
    }
  },

  forget() {
    this.undoable = 0;
    this.redoable = 0;
  },
};

// The browser's paste of a plain text that ends in two or more line breaks leaves out one of them
// (a text area keeps all), and the next lines would start a line higher. Inserting the same text
// as if typed keeps them all, as one edit the browser's undo takes back whole.
function keepPastedLineBreaks() {
  Memo1.addEventListener('paste', (event) => {
    const pasted = event.clipboardData?.getData('text/plain').replace(/\r\n?/g, '\n') ?? '';
    if (!pasted.endsWith('\n\n')) return;
    event.preventDefault();
    document.execCommand('insertText', false, pasted);
  });
}

// Setting the selection, even to where it is, ends the browser's run of typing.
function endTyping() {
  const selection = getSelection();
  if (selection.rangeCount === 0) return;
  selection.setBaseAndExtent(selection.anchorNode, selection.anchorOffset,
                             selection.focusNode, selection.focusOffset);
}
