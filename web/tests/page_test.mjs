// The page in a real headless chromium, operated from outside. LU_SITE names the built page's
// folder and LU_CONSOLE the native lu-console, the reference for whole reports.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { consoleCellsRun, consoleRun, generatedAnswers } from './generated_runs.mjs';
import { LuPage, launchChromium, serveFolder } from './page_driver.mjs';
import { loadScenario, replayScenario, scenarioNames } from './scenarios.mjs';

const site = process.env.LU_SITE;
const luConsole = process.env.LU_CONSOLE;
assert.ok(site && luConsole, 'LU_SITE and LU_CONSOLE must name the page folder and lu-console');

const kHeading = 'Resolucao de sistemas lineares por Fatoracao LU';
const kOrderLine = ' Forneca o numero de equacoes , tal que 0 < n < 51 ';
const kWorked = fs.readFileSync(fileURLToPath(new URL('../../tests/golden/worked-3x3.answers', import.meta.url)),
                                'utf8').trimEnd().split('\n');

let server;
let browser;
before(async () => {
  server = await serveFolder(site);
  browser = await launchChromium('en-US');
});
after(async () => {
  await browser.close();
  server.close();
});

async function freshPage() {
  return LuPage.open(browser, server.url);
}

describe('the window', () => {
  test('title, designed places and focus at start', async () => {
    const lu = await freshPage();
    const layout = await lu.page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      };
      return { title: document.title, memo: box('Memo1'), limpar: box('Button1'),
               executar: box('Button2'), wrap: getComputedStyle(Memo1).whiteSpace,
               labels: [Button1.textContent, Button2.textContent] };
    });
    assert.equal(layout.title, kHeading);
    assert.deepEqual(layout.memo, [0, 0, 577, 593]);
    assert.deepEqual(layout.limpar, [600, 8, 193, 65]);
    assert.deepEqual(layout.executar, [600, 104, 193, 81]);
    assert.equal(layout.wrap, 'pre-wrap');
    assert.deepEqual(layout.labels, ['Limpar', 'Executar']);
    assert.equal(await lu.focusedId(), 'Memo1');
    assert.deepEqual(lu.foreign, []);
    await lu.page.close();
  });

  test('its own files only: an injected script or handler is refused, the page runs', async () => {
    const lu = await freshPage();
    assert.deepEqual(await lu.refused(), [], 'the page itself breaks no rule of its policy');
    const injected = await lu.page.evaluate(async () => {
      window.luInjected = [];
      document.head.append(Object.assign(document.createElement('script'),
                                         { textContent: 'window.luInjected.push("inline script")' }));
      const image = document.createElement('img');
      image.setAttribute('onerror', 'window.luInjected.push("handler")');
      image.src = 'data:,not an image';
      document.body.append(image);
      await new Promise((resolve) => setTimeout(resolve, 200));
      image.remove();
      return window.luInjected;
    });
    assert.deepEqual(injected, []);
    assert.deepEqual((await lu.refused()).sort(), ['img-src', 'script-src-attr', 'script-src-elem']);
    const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
    assert.equal(report, consoleRun(luConsole, ['1', '5', '10']).report);
    await lu.page.close();
  });

  test('opens from a local file too', async () => {
    const folder = pathToFileURL(path.resolve(site)).href + '/';
    const lu = await LuPage.open(browser, folder, 'index.html');
    const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
    assert.equal(report, consoleRun(luConsole, ['1', '5', '10']).report);
    assert.deepEqual(lu.foreign, []);
    assert.deepEqual(await lu.refused(), [], 'the policy lets the page run from a file');
    await lu.page.close();
  });
});

describe('runs', () => {
  test('the prompts take the focus; after a run, typed or pasted, it is back on Executar and the view follows the last line', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    assert.deepEqual(await lu.prompt(), { caption: kOrderLine, prompt: '', focused: 'InputBoxEdit' });
    await lu.answer('3');
    assert.deepEqual(await lu.prompt(), { caption: 'a[i,j]', prompt: 'a[1,1]', focused: 'InputBoxEdit' });
    await lu.answerAll([...kWorked.slice(1), 'SIM', '2', '4', '-2', 'NAO']);
    await lu.waitForRunEnd();
    assert.equal(await lu.focusedId(), 'Button2');  // the focus is back on the clicked button
    assert.ok(await lu.viewAtEnd(), 'the view follows the last line');
    await lu.clickExecutar();
    await lu.pasteToClose('1 5 10 nao');
    await lu.waitForRunEnd();
    assert.equal(await lu.focusedId(), 'Button2');
    await lu.page.close();
  });

  test('an error box, then a second run from the keyboard only', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.answer('abc');
    assert.deepEqual(await lu.errorBox(),
                     { caption: 'Lu', text: "''abc'' is not a valid integer value.", focused: 'ErrorBoxOK' });
    await lu.pressToClose('Enter');
    await lu.waitForRunEnd();
    assert.equal(await lu.report(), `${kHeading}\n${kOrderLine}\n`);
    assert.equal(await lu.focusedId(), 'Button2');
    await lu.page.focus('#Memo1');
    await lu.press('Tab');
    await lu.press('Tab');
    assert.equal(await lu.focusedId(), 'Button2');
    await lu.press('Enter');
    await lu.answerAll(['1', '5', '10', '']);
    await lu.waitForRunEnd();
    assert.match(await lu.report(), /^Resolucao[^]*\nRaizes Calculadas\nx\[1\] = 2 \n \n$/);
    await lu.page.close();
  });

  test('the Cancel button cancels the prompt: the message for the empty text; Esc closes the error box', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.pressToClose('Escape');
    await lu.errorBox();
    await lu.pressToClose('Escape');
    await lu.waitForRunEnd();
    await lu.clickExecutar();
    await lu.answer('2');
    await lu.prompt();
    await lu.page.click('#InputBoxCancel');
    assert.equal((await lu.errorBox()).text, "'' is not a valid floating point value.");
    await lu.page.click('#ErrorBoxOK');
    await lu.waitForRunEnd();
    await lu.page.close();
  });

  test('typed text stays and the run starts on a new line; undo keeps the program lines', async () => {
    const lu = await freshPage();
    await lu.page.keyboard.type('minha nota');
    const { report } = await lu.runAnsweredInPage(['1', '4', '2']);
    // After text without a line break, each line is appended after a line break of its own.
    const lines = consoleRun(luConsole, ['1', '4', '2']).report.slice(0, -1);
    assert.equal(report, `minha nota\n${lines}`);
    await lu.page.focus('#Memo1');
    await lu.page.keyboard.down('Control');
    await lu.press('z');
    await lu.page.keyboard.up('Control');
    assert.equal(await lu.report(), report);
    await lu.page.close();
  });

  test('Limpar empties the report; the next run starts on the first line', async () => {
    const lu = await freshPage();
    await lu.clickLimpar();  // on an empty report: nothing
    assert.equal(await lu.report(), '');
    await lu.runAnsweredInPage(['1', '2', '2']);
    await lu.clickLimpar();
    assert.equal(await lu.report(), '');
    const { report } = await lu.runAnsweredInPage(['1', '2', '3']);
    assert.equal(report, consoleRun(luConsole, ['1', '2', '3']).report);
    await lu.page.close();
  });

  test('runs never overlap: a click during a run is ignored', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.prompt();
    await lu.page.evaluate(() => document.getElementById('Button2').click());
    await lu.page.evaluate(() => document.getElementById('Button1').click());
    await lu.answerAll(['1', '1', '1', '']);
    await lu.waitForRunEnd();
    assert.equal(await lu.report(), consoleRun(luConsole, ['1', '1', '1']).report);
    await lu.page.close();
  });

  test('300 typed characters: the prompt keeps 255', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.answer('9'.repeat(300));
    assert.equal((await lu.errorBox()).text, `''${'9'.repeat(255)}'' is not a valid integer value.`);
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});

// Two blocks of program lines: one longer than the page puts into a single block, then three
// lines, so that the report holds a boundary between blocks three lines above its end.
const kLongLines = Array.from({ length: 700 }, (_, i) => ` linha ${i + 1} do relatorio\n`).join('');
const kShortLines = 'b1\n b2\nb3\n';

// A text area with the report's box, font and wrapping, holding the same text: the reference for
// what keys do to a plain text.
function addReferenceTextArea(text) {
  const memo = document.getElementById('Memo1');
  const style = getComputedStyle(memo);
  const area = document.createElement('textarea');
  area.id = 'Reference';
  for (const name of ['font', 'width', 'height', 'padding', 'border', 'boxSizing', 'whiteSpace', 'overflowWrap']) {
    area.style[name] = style[name];
  }
  Object.assign(area.style, { position: 'absolute', left: '0', top: '0', resize: 'none' });
  area.value = text;
  document.body.append(area);
  area.setSelectionRange(text.length, text.length);
}

describe('the report as a text area', () => {
  // Each case's keys, then '#' to show where the caret ended, pressed in the report after the
  // program's lines and in a text area holding the same text; the texts must be the same.
  const cases = [
    ['typing at the end, Enter, typing', [{ text: 'nota' }, 'Enter', { text: 'x' }]],
    ['Enter at the end twice, then Backspace', ['Enter', 'Enter', 'Backspace']],
    ['Backspace on the empty last line and on into the line before', ['Backspace', 'Backspace']],
    ['Backspace at the start of a block joins it to the line before', ['ArrowUp*3', 'Backspace']],
    ['Delete at the end of the line before a block', ['ArrowUp*4', 'End', 'Delete']],
    ['Enter at the start of a block', ['ArrowUp*3', 'Enter', { text: 'y' }]],
    ['ArrowLeft from the start of a block', ['ArrowUp*3', 'ArrowLeft', { text: 'z' }]],
    ['ArrowDown across blocks keeps the column', ['ArrowUp*5', 'End', 'ArrowDown*2']],
    ['a selection across blocks typed over', ['ArrowUp*2', 'Shift+ArrowUp*3', { text: 'w' }]],
    ['a selection across blocks deleted, then Enter', ['ArrowUp', 'Shift+ArrowUp*4', 'Delete', 'Enter']],
    ['a selection across blocks deleted, then undone',
     ['ArrowUp', 'Shift+ArrowUp*4', 'Delete', 'Control+z', 'ArrowRight']],
    ['a selection from a line start into the next block, cut',
     ['Control+Home', 'ArrowDown', 'Control+Shift+End', 'Shift+ArrowUp', 'Control+x']],
    ['Ctrl+A, typing, Enter', ['Control+a', { text: 'novo' }, 'Enter']],
    ['Ctrl+A, Delete, Enter, typing', ['Control+a', 'Delete', 'Enter', { text: 'q' }]],
    ['Ctrl+Home, typing, Enter', ['Control+Home', { text: 'topo' }, 'Enter']],
    ['Ctrl+End after moving away', ['Control+Home', 'ArrowDown*2', 'Control+End']],
  ];
  for (const [name, steps] of cases) {
    test(name, async () => {
      const lu = await freshPage();
      await lu.page.evaluate((lines) => lines.forEach((block) => window.luPage.addLines(block)),
                             [kLongLines, kShortLines]);
      assert.equal(await lu.page.$eval('#Memo1', (memo) => memo.firstElementChild.textContent),
                   kLongLines.slice(0, -1), 'a block of the long lines alone');
      const before = await lu.report();
      assert.equal(before, kLongLines + kShortLines);
      await lu.page.evaluate(addReferenceTextArea, before);
      await lu.page.focus('#Memo1');
      await lu.keys([...steps, { text: '#' }]);
      await lu.page.focus('#Reference');
      await lu.keys([...steps, { text: '#' }]);
      assert.equal(await lu.report(), await lu.page.$eval('#Reference', (area) => area.value));
      await lu.page.close();
    });
  }

  // What the user typed into an empty report, then a run: its lines follow (AddLine), and the
  // caret is left after them, where the user types on once back in the report.
  const typedBeforeRuns = [
    ['nothing', [], ''],
    ['a text without a line break', [{ text: 'nota' }], 'nota'],
    ['a text and Enter', [{ text: 'nota' }, 'Enter'], 'nota\n'],
    ['a text and Enter twice', [{ text: 'nota' }, 'Enter', 'Enter'], 'nota\n\n'],
    ['Enter alone', ['Enter'], '\n'],
    ['a text and Enter, then back to the end of the text', [{ text: 'nota' }, 'Enter', 'Backspace'], 'nota'],
    ['a pasted text that ends in a line break', [{ paste: 'nota\n' }], 'nota\n'],
    ['a pasted text that ends in two line breaks', [{ paste: 'nota\n\n' }], 'nota\n\n'],
    ['a pasted text that ends in three CR LF', [{ paste: 'a\r\nnota\r\n\r\n\r\n' }], 'a\nnota\n\n\n'],
  ];
  // What the browser gives assistive technology is the report's text, and for an empty last line
  // (where the caret is) one line break more.
  const accessibleValueOf = (report) => (report.endsWith('\n') ? `${report}\n` : report);
  for (const [name, steps, typed] of typedBeforeRuns) {
    test(`a run after ${name}, then typing on`, async () => {
      const lu = await freshPage();
      await lu.keys(steps);
      assert.equal(await lu.report(), typed);
      const { report } = await lu.runAnsweredInPage(['1', '4', '2']);
      const lines = consoleRun(luConsole, ['1', '4', '2']).report;
      const expected = typed === '' || typed.endsWith('\n') ? typed + lines : `${typed}\n${lines.slice(0, -1)}`;
      assert.equal(report, expected);
      assert.equal(await lu.accessibleValue(), accessibleValueOf(expected));
      assert.equal(await lu.focusedId(), 'Button2');
      await lu.keys(['Shift+Tab*2', { text: 'fim' }]);
      assert.equal(await lu.focusedId(), 'Memo1');
      assert.equal(await lu.report(), expected + 'fim');
      await lu.page.close();
    });
  }

  test('a click in the report puts the caret where it is clicked', async () => {
    const lu = await freshPage();
    const { report } = await lu.runAnsweredInPage(['1', '4', '2']);
    await lu.page.evaluate(() => { document.getElementById('Memo1').scrollTop = 0; });
    await lu.page.mouse.click(60, 8);
    await lu.keys([{ text: '#' }]);
    const [first, ...rest] = (await lu.report()).split('\n');
    assert.match(first, /^Res.+#.+LU$/);
    assert.equal([first.replace('#', ''), ...rest].join('\n'), report);
    await lu.page.close();
  });

  test('undo and redo reach only the edits made since the last run or Limpar', async () => {
    const lu = await freshPage();
    await lu.runAnsweredInPage(['1', '5', '10']);
    await lu.page.focus('#Memo1');
    await lu.keys(['Control+Home', { text: 'nota' }, 'Enter']);  // into the lines the next run adds to
    await lu.clickExecutar();
    await lu.prompt();
    await lu.keys([{ text: '75' }, 'Control+z*3']);  // in the prompt: its own typing only
    assert.equal(await lu.page.$eval('#InputBoxEdit', (edit) => edit.value), '');
    await lu.answerAll(['1', '4', '2', '']);
    await lu.waitForRunEnd();
    const run = await lu.report();
    assert.ok(run.startsWith(`nota\n${kHeading}\n`) && run.endsWith(consoleRun(luConsole, ['1', '4', '2']).report), run);
    await lu.page.focus('#Memo1');
    await lu.keys(['Control+z*3', 'Control+Shift+z']);
    assert.equal(await lu.report(), run, 'the run ended the history: nothing to undo or redo');

    await lu.keys(['Control+a', 'Delete']);
    assert.equal(await lu.report(), '');
    await lu.keys(['Control+z']);
    assert.equal(await lu.report(), run, 'the deleted report is back');
    await lu.keys(['Control+z*2']);
    assert.equal(await lu.report(), run);
    await lu.keys(['Control+Shift+z']);
    assert.equal(await lu.report(), '');
    await lu.keys(['Control+z', 'Control+End', { text: 'ab' }]);
    assert.equal(await lu.report(), run + 'ab');
    await lu.keys(['Control+z*4']);
    assert.equal(await lu.report(), run);

    await lu.keys([{ text: 'c' }]);
    await lu.clickLimpar();
    await lu.page.focus('#Memo1');
    await lu.keys(['Control+z*2']);
    assert.equal(await lu.report(), '', 'Limpar ended the history');
    await lu.page.close();
  });

  test('a text composed by an input method goes in whole and is undone as one edit', async () => {
    const lu = await freshPage();
    await lu.runAnsweredInPage(['1', '5', '10']);
    await lu.page.focus('#Memo1');
    await lu.keys(['Control+Home', { text: 'nota' }]);
    const { report } = await lu.runAnsweredInPage(['1', '4', '2']);
    await lu.page.focus('#Memo1');
    const session = await lu.page.createCDPSession();
    for (const text of ['a', 'ã']) await session.send('Input.imeSetComposition', { text, selectionStart: 1, selectionEnd: 1 });
    await session.send('Input.insertText', { text: 'ã' });
    assert.equal(await lu.report(), report + 'ã');
    await lu.keys(['Control+z']);
    assert.equal(await lu.report(), report);
    await lu.keys(['Control+z*2']);
    assert.equal(await lu.report(), report, 'nothing before the composition is undone');
    await lu.page.close();
  });

  test('a paste of rich text into the report is its plain text; a run follows it', async () => {
    const lu = await freshPage();
    await lu.page.browserContext().overridePermissions(server.url.slice(0, -1), ['clipboard-read', 'clipboard-sanitized-write']);
    const plain = 'negrito\na\tb\n';
    await lu.page.evaluate((plain) => navigator.clipboard.write([new ClipboardItem({
      'text/html': new Blob(['<b>negrito</b><table><tr><td>a</td><td>b</td></tr></table>'], { type: 'text/html' }),
      'text/plain': new Blob([plain], { type: 'text/plain' }),
    })]), plain);
    await lu.page.focus('#Memo1');
    await lu.keys(['Control+v']);
    assert.equal(await lu.report(), plain);
    const markup = await lu.page.$$eval('#Memo1 *', (elements) => elements.map((e) => e.nodeName));
    assert.deepEqual(markup.filter((name) => name !== 'DIV' && name !== 'BR'), []);
    const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
    assert.equal(report, plain + consoleRun(luConsole, ['1', '5', '10']).report);
    await lu.page.close();
  });
});

// What does not fit a small screen: sideways scrolling, controls under 44 x 44 pixels, text under
// 16 pixels, a dialog outside the viewport. Only what shows is measured, in pixels of the screen
// as the page is scaled on it.
function smallScreenFaults() {
  const faults = [];
  const scale = window.visualViewport.scale;
  const root = document.documentElement;
  if (root.scrollWidth !== root.clientWidth || window.scrollX !== 0) faults.push('scrolls sideways');
  const shown = (e) => e.getClientRects().length > 0 && !e.closest('dialog:not([open])');
  for (const button of [...document.querySelectorAll('button')].filter(shown)) {
    const r = button.getBoundingClientRect();
    const [width, height] = [r.width * scale, r.height * scale];
    if (width < 44 || height < 44) faults.push(`${button.id} is ${width} x ${height}`);
  }
  const texts = ['#Memo1', 'button', 'input', '.caption', '.prompt', '#ErrorBoxText'];
  for (const e of [...document.querySelectorAll(texts.join(','))].filter(shown)) {
    const size = parseFloat(getComputedStyle(e).fontSize) * scale;
    if (size < 16) faults.push(`${e.id || e.className} text ${size} px`);
  }
  for (const dialog of document.querySelectorAll('dialog[open]')) {
    const r = dialog.getBoundingClientRect();
    if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) {
      faults.push(`${dialog.id} at ${r.left},${r.top} to ${r.right},${r.bottom}`);
    }
  }
  return faults;
}

describe('on every screen', () => {
  test('a phone, 390 x 844 by touch: a whole 3 x 3 run by taps and on-screen typing', async () => {
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
    const lu = await LuPage.open(browser, server.url, '', phone);
    assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
    const memo = await lu.page.$eval('#Memo1', (m) => [m.getBoundingClientRect().width, m.clientHeight]);
    assert.ok(memo[0] >= 370 && memo[1] >= 600, `the report takes the screen: ${memo}`);
    await lu.page.tap('#Button2');
    const answers = [...kWorked, 'nao'];
    for (const answer of answers) {
      await lu.prompt();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), [], answer);
      await lu.page.keyboard.sendCharacter(answer);  // as an on-screen keyboard enters text
      const before = await lu.closings();
      await lu.page.tap('#InputBoxOK');
      await lu.waitForClosing(before);
    }
    await lu.waitForRunEnd();
    assert.equal(await lu.report(), consoleRun(luConsole, answers).report);
    assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
    await lu.page.close();
  });

  for (const zoom of [2, 4]) {
    test(`a desktop of 1280 x 800 zoomed to ${zoom * 100} %: no sideways scroll, the report shown`, async () => {
      const zoomed = { width: 1280 / zoom, height: 800 / zoom, deviceScaleFactor: zoom };
      const lu = await LuPage.open(browser, server.url, '', zoomed);
      await lu.clickExecutar();
      await lu.prompt();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.pressToClose('Escape');
      await lu.errorBox();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.pressToClose('Enter');
      await lu.waitForRunEnd();
      const { report } = await lu.runAnsweredInPage(kWorked);
      assert.ok(report.endsWith(consoleRun(luConsole, kWorked).report));
      assert.ok(await lu.viewAtEnd(), 'the last line shows');
      const shown = await lu.page.evaluate(() => {
        const memo = document.getElementById('Memo1');
        memo.scrollTop = 0;
        const r = memo.getBoundingClientRect();
        return { inside: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
                 scrolledAside: memo.scrollLeft, lines: Math.floor(memo.clientHeight / 20) };
      });
      assert.equal(shown.inside, true, 'the report inside the viewport');
      assert.equal(shown.scrolledAside, 0);
      assert.ok(shown.lines >= 5, `${shown.lines} lines of the report show`);
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.page.close();
    });
  }
});

// The contrast of each element's text against its background (the first one not transparent
// from it up), and the report's background's relative luminance.
function contrasts(selectors) {
  const rgb = (text) => text.match(/[\d.]+/g).map(Number);
  const luminance = ([r, g, b]) => {
    const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const background = (e) => {
    for (; e; e = e.parentElement) {
      const color = rgb(getComputedStyle(e).backgroundColor);
      if (color.length < 4 || color[3] > 0) return color;
    }
    return [255, 255, 255];
  };
  const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  const result = {};
  for (const selector of selectors) {
    const e = document.querySelector(selector);
    result[selector] = ratio(luminance(rgb(getComputedStyle(e).color)), luminance(background(e)));
  }
  return { result, reportBackground: luminance(background(document.getElementById('Memo1'))) };
}

describe('dark mode', () => {
  test('the system colours follow a dark scheme; text and buttons at 4.5:1 at least', async () => {
    const lu = await LuPage.open(browser, server.url);
    await lu.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await lu.runAnsweredInPage(['1', '5', '10']);
    await lu.clickExecutar();
    await lu.prompt();
    const inPrompt = await lu.page.evaluate(contrasts, ['#InputBoxCaption', '#InputBoxEdit', '#InputBoxOK']);
    await lu.answer('x');
    await lu.errorBox();
    const shown = await lu.page.evaluate(contrasts, ['#Memo1', '#Button1', '#Button2', '#ErrorBoxText',
                                                     '#ErrorBoxOK', '#ErrorBoxCaption']);
    assert.ok(shown.reportBackground < 0.1, `the report's background is dark: ${shown.reportBackground}`);
    for (const [selector, ratio] of Object.entries({ ...inPrompt.result, ...shown.result })) {
      assert.ok(ratio >= 4.5, `${selector} ${ratio}`);
    }
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});

describe('the report out', () => {
  test('Copiar and Salvar by keyboard, and Ctrl+A, Ctrl+C: the clipboard and the saved file hold the report', async () => {
    const lu = await freshPage();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-downloads-'));
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    try {
      await lu.page.browserContext().overridePermissions(server.url.slice(0, -1), ['clipboard-read', 'clipboard-sanitized-write']);
      await lu.page.keyboard.type('nota: à ç ã\n');
      const { report } = await lu.runAnsweredInPage(kWorked);
      await lu.page.focus('#Button2');
      await lu.press('Tab');
      assert.equal(await lu.focusedId(), 'Copiar');
      await lu.press('Enter');
      assert.equal(await lu.page.evaluate(() => navigator.clipboard.readText()), report);
      await lu.press('Tab');
      assert.equal(await lu.focusedId(), 'Salvar');
      await lu.press('Enter');
      const saved = async () => fs.readdirSync(downloads).filter((name) => name.endsWith('.txt'));
      while ((await saved()).length === 0) await new Promise((resolve) => setTimeout(resolve, 50));
      const [name] = await saved();
      assert.match(name, /^relatorio-lu-\d{8}-\d{6}\.txt$/);
      assert.deepEqual(fs.readFileSync(path.join(downloads, name)), Buffer.from(report, 'utf8'));
      await lu.page.focus('#Memo1');
      await lu.keys(['Control+a', 'Control+c']);
      assert.equal(await lu.page.evaluate(() => navigator.clipboard.readText()), report, 'the browser copies it as it is');
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
      await lu.page.close();
    }
  });

  // Printed to a PDF file by the browser, read back by pdftotext: the report's lines, every one
  // of a report of several pages, and nothing else but the sheets' numbers ("2 / 5", look_test.mjs
  // checks them). The PDF's text keeps no spaces at a line's ends and no line that holds only
  // spaces, so those are compared without them.
  test('printed: the whole report and nothing else', async () => {
    const lu = await freshPage();
    await lu.page.keyboard.type('nota: à ç ã\n');
    const { report } = await lu.runAnsweredInPage(generatedAnswers(10, 17));
    const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lu-print-')), 'relatorio.pdf');
    try {
      await lu.page.pdf({ path: pdf, format: 'A4' });
      const printed = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
      const lines = (text) => text.split(/[\n\f]/).map((line) => line.trim()).filter((line) => line !== '');
      const sheetNumber = /^\d+ ?\/ ?\d+$/;
      assert.deepEqual(lines(printed).filter((line) => !sheetNumber.test(line)), lines(report));
      assert.ok(printed.split('\f').length > 3, 'the report takes several pages');
    } finally {
      fs.rmSync(path.dirname(pdf), { recursive: true, force: true });
      await lu.page.close();
    }
  });

  test('named controls, the report a multi-line text box; disabled during a run', async () => {
    const lu = await freshPage();
    const tree = await lu.page.accessibility.snapshot({ interestingOnly: true });
    const nodes = (node) => [node, ...(node.children ?? []).flatMap(nodes)];
    const names = nodes(tree).filter((node) => node.role === 'button').map((node) => node.name);
    assert.deepEqual(names, ['Limpar', 'Executar', 'Copiar', 'Salvar', 'Copiar respostas', 'Ver matrizes']);
    const report = nodes(tree).filter((node) => node.role === 'textbox');
    assert.deepEqual(report.map(({ name, multiline, focused }) => ({ name, multiline, focused })),
                     [{ name: 'Relatorio', multiline: true, focused: true }]);
    const disabled = () => lu.page.evaluate(() => [Copiar.disabled, Salvar.disabled, CopiarRespostas.disabled,
                                                   VerMatrizes.disabled]);
    assert.deepEqual(await disabled(), [false, false, true, false]);  // no answers to copy before a run
    await lu.clickExecutar();
    await lu.prompt();
    assert.deepEqual(await disabled(), [true, true, true, true]);
    await lu.pressToClose('Escape');
    await lu.pressToClose('Enter');
    await lu.waitForRunEnd();
    assert.deepEqual(await disabled(), [false, false, false, false]);
    await lu.page.close();
  });
});

describe('offline', () => {
  // The page served from a copy of the site on a port of its own, so that the test can take the
  // server away and rebuild the files.
  // The files of the first build are a month old, so that the browser's HTTP cache may hand them
  // out unasked for days: a new build must still show, and be what is kept for offline use.
  test('after one visit it loads and runs with no server; a new build shows at the next visit and offline', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-site-'));
    fs.cpSync(site, copy, { recursive: true });
    const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
    for (const file of fs.readdirSync(copy)) fs.utimesSync(path.join(copy, file), monthAgo, monthAgo);
    let copyServer = await serveFolder(copy);
    const { port } = copyServer;
    try {
      const lu = await LuPage.open(browser, copyServer.url);
      const cacheNames = () => lu.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
      });
      await lu.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const [firstCache] = await cacheNames();
      const firstVisit = copyServer.bytesSent();
      // The page, its core (with the matrices view, about 15 KB of it; the runtime for a run that
      // waits at its prompts, Asyncify, and JavaScript exceptions, about 12 KB) and its scripts.
      assert.ok(firstVisit < 200 * 1024, `the first visit took ${firstVisit} bytes`);
      copyServer.close();
      await lu.page.reload();
      await lu.page.waitForSelector('html[data-ready="true"]');
      const offline = await lu.runAnsweredInPage(kWorked);
      assert.equal(offline.report, consoleRun(luConsole, kWorked).report);

      // A rebuild: a changed style and the service worker of the new version.
      fs.appendFileSync(path.join(copy, 'lu.css'), '#Memo1 { outline-color: rgb(1, 2, 3); }\n');
      const worker = path.join(copy, 'sw.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(firstCache, `${firstCache}-next`));
      // The next visits, in new tabs (a reload may take the tab's own copies of its files).
      copyServer = await serveFolder(copy, port);
      await lu.page.close();
      const next = await LuPage.open(browser, copyServer.url);
      const outlineColor = (lu) => lu.page.$eval('#Memo1', (m) => getComputedStyle(m).outlineColor);
      assert.equal(await outlineColor(next), 'rgb(1, 2, 3)');
      await next.page.waitForFunction(async (next) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === next;
      }, {}, `${firstCache}-next`);
      copyServer.close();
      await next.page.close();
      const offlineNext = await LuPage.open(browser, copyServer.url);
      assert.equal(await outlineColor(offlineNext), 'rgb(1, 2, 3)', 'the new build offline');
      assert.deepEqual([...lu.foreign, ...next.foreign, ...offlineNext.foreign], []);
      await offlineNext.page.close();
    } finally {
      copyServer.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  test('from a local file there is no service worker, and the page runs', async () => {
    const folder = pathToFileURL(path.resolve(site)).href + '/';
    const lu = await LuPage.open(browser, folder, 'index.html');
    const { report } = await lu.runAnsweredInPage(['1', '2', '1']);
    assert.equal(report, consoleRun(luConsole, ['1', '2', '1']).report);
    assert.equal(await lu.page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.deepEqual(await lu.refused(), []);
    await lu.page.close();
  });
});

describe('a block of answers pasted into a prompt', () => {
  // As many cells as the native windows take: 1,100,000 cells of nine bytes, 10 MB in one paste.
  test('10 MB of 1,100,000 cells pasted at once: the run as lu-console --cells reads them', async (t) => {
    const lu = await freshPage();
    const pieces = [['1\n', 1], ['7.0000000 ', 1100000]];
    const block = pieces.map(([piece, times]) => piece.repeat(times)).join('');
    await lu.clickExecutar();
    await lu.prompt();
    await lu.putOnClipboard(pieces);
    const started = performance.now();
    await lu.keys(['Control+v']);
    await lu.waitForRunEnd();
    t.diagnostic(`1,100,000 cells (${block.length} bytes): ${Math.round(performance.now() - started)} ms from the paste to the run's end`);
    const expected = consoleCellsRun(luConsole, block);
    assert.equal(expected.error, null);
    assert.equal(await lu.report(), expected.report);
    assert.deepEqual(lu.errors, []);
    await lu.page.close();
  });

  // A browser that gives the page no more memory than it starts with (a growth refused, as when
  // the system has none left). A block's cells are split only as the run takes them, so 400,000
  // of them run as in lu-console --cells. A 12 MB text outgrows the memory before the run takes
  // it: the run ends with the error box, the report keeps its lines, and the page runs on.
  const refuseMoreMemory = () => {
    WebAssembly.Memory.prototype.grow = () => {
      throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
    };
  };
  test('400,000 cells with no memory to grow into: the run as lu-console --cells reads them', async () => {
    const lu = await LuPage.open(browser, server.url, '', undefined, refuseMoreMemory);
    const pieces = [['1\n', 1], ['7 ', 400000]];
    await lu.clickExecutar();
    await lu.prompt();
    await lu.putOnClipboard(pieces);
    await lu.keys(['Control+v']);
    await lu.waitForRunEnd();
    const expected = consoleCellsRun(luConsole, pieces.map(([piece, times]) => piece.repeat(times)).join(''));
    assert.equal(expected.error, null);
    assert.equal(await lu.report(), expected.report);
    assert.deepEqual(lu.errors, []);
    await lu.page.close();
  });
  for (const [name, block] of [['a 12 MB block', [['1\n', 1], ['7', 12 * 1024 * 1024], ['\n', 1]]]]) {
    test(`${name} with no memory to grow into: the error box, the report kept`, async () => {
      const lu = await LuPage.open(browser, server.url, '', undefined, refuseMoreMemory);
      await lu.clickExecutar();
      await lu.pasteToClose(block);
      assert.equal((await lu.errorBox()).text, 'Out of memory.');
      await lu.pressToClose('Enter');
      await lu.waitForRunEnd();
      assert.equal(await lu.report(), `${kHeading}\n${kOrderLine}\n`);
      const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
      assert.equal(report, `${kHeading}\n${kOrderLine}\n${consoleRun(luConsole, ['1', '5', '10']).report}`);
      assert.deepEqual(lu.errors, []);
      await lu.page.close();
    });
  }

  test('a paste of one cell is text in the box, cut at 255', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    const before = await lu.closings();
    const edit = () => lu.page.$eval('#InputBoxEdit', (e) => e.value);
    await lu.paste('9'.repeat(300));
    assert.equal(await edit(), '9'.repeat(255));
    await lu.page.keyboard.down('Control');
    await lu.press('a');
    await lu.page.keyboard.up('Control');
    await lu.paste(' 12,5 ');
    assert.equal(await edit(), ' 12,5 ');
    assert.equal(await lu.closings(), before, 'the prompt stays open');
    await lu.pressToClose('Enter');
    assert.equal((await lu.errorBox()).text, consoleRun(luConsole, [' 12,5 ']).error);
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});

// Recall of the last run's answers, with the keys: Up arrow and Down arrow in a prompt, F2 for
// the rest up to the prompt at which the last run ended; "Copiar respostas".
describe('recall of the last run', () => {
  test('the keys told in the prompt, in its tooltip and its description', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.prompt();
    const edit = await lu.page.$eval('#InputBoxEdit', (e) => ({ title: e.title }));
    const tree = await lu.page.accessibility.snapshot({ interestingOnly: true });
    const nodes = (node) => [node, ...(node.children ?? []).flatMap(nodes)];
    const box = nodes(tree).find((node) => node.role === 'textbox' && node.focused);
    assert.match(box.description, /F2/);
    assert.equal(edit.title, box.description);
    await lu.pressToClose('Escape');
    await lu.pressToClose('Enter');
    await lu.page.close();
  });

  // The last answer kept exactly: "4 " that ended in Matriz Singular, " x" whose message quotes it.
  test('Copiar respostas, pasted into a first prompt, gives the same report and message', async () => {
    const runs = [
      ['2', ' 1.5', '2e0', '-3', '4', '1', '2', 'sim', '0', '1', 'nao'],
      ['2', '1', '2', '2', '4 '],
      ['2', '1', ' x'],
    ];
    const lu = await freshPage();
    await lu.page.browserContext().overridePermissions(server.url.slice(0, -1), ['clipboard-read', 'clipboard-sanitized-write']);
    for (const answers of runs) {
      await lu.clickLimpar();
      const { report, error } = await lu.runAnsweredInPage(answers);
      await lu.page.focus('#Salvar');
      await lu.press('Tab');
      assert.equal(await lu.focusedId(), 'CopiarRespostas');
      await lu.press('Enter');
      const copied = await lu.clipboard();
      await lu.clickLimpar();
      await lu.clickExecutar();
      await lu.pasteToClose(copied);
      if (error !== null) {
        assert.equal((await lu.errorBox()).text, error, copied);
        await lu.press('Enter');
      }
      await lu.waitForRunEnd();
      assert.equal(await lu.report(), report, copied);
    }
    await lu.page.close();
  });
});

describe('the prompt dialog', () => {
  test('default selected, Enter and Esc only without modifiers, rest inert, focus back', async () => {
    const lu = await freshPage();
    await lu.page.evaluate(() => {
      window.luAnswer = window.luPage.inputBox('Titulo', 'Texto', 'padrao');
    });
    const shown = await lu.page.evaluate(() => {
      const edit = document.getElementById('InputBoxEdit');
      return { start: edit.selectionStart, end: edit.selectionEnd, max: edit.maxLength,
               formInert: document.elementFromPoint(700, 40)?.id !== 'Button1' };
    });
    assert.deepEqual(shown, { start: 0, end: 6, max: 255, formInert: true });
    for (const modifier of ['Shift', 'Control', 'Alt']) {
      for (const key of ['Enter', 'Escape']) {
        await lu.page.keyboard.down(modifier);
        await lu.press(key);
        await lu.page.keyboard.up(modifier);
        assert.ok(await lu.page.$eval('#InputBox', (d) => d.open), `${modifier}+${key} closed it`);
      }
    }
    await lu.page.keyboard.type('novo');
    await lu.press('Tab');
    await lu.press('Tab');
    assert.equal(await lu.focusedId(), 'InputBoxCancel');
    await lu.pressToClose('Enter');  // Enter on a focused button presses it
    assert.deepEqual(await lu.page.evaluate(() => window.luAnswer),
                     { text: 'padrao', kind: await lu.page.evaluate(() => window.luNames.AnswerKind.typed) });
    assert.equal(await lu.focusedId(), 'Memo1');
    await lu.page.close();
  });

  // An input method composing 'ã' in the edit box: the Enter that commits it, sent while the
  // composition is open (with the key code of the key itself, or the 229 of a key the input
  // method took), is the input method's; the next Enter confirms the prompt.
  for (const keyCode of [13, 229]) {
    test(`Enter that commits a composition (key code ${keyCode}) leaves the prompt open`, async () => {
      const lu = await freshPage();
      await lu.clickExecutar();
      await lu.answer('1');
      await lu.prompt();
      const session = await lu.page.createCDPSession();
      for (const text of ['a', 'ã']) await session.send('Input.imeSetComposition', { text, selectionStart: 1, selectionEnd: 1 });
      const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
      await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...enter });
      await session.send('Input.insertText', { text: 'ã' });
      await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...enter });
      assert.deepEqual(await lu.page.$eval('#InputBox', (d) => [d.open, d.querySelector('input').value]), [true, 'ã']);
      await lu.pressToClose('Enter');
      assert.equal((await lu.errorBox()).text, consoleRun(luConsole, ['1', 'ã']).error);
      await lu.pressToClose('Enter');
      await lu.page.close();
    });
  }

  test('Enter after a click on a caption or a message confirms the prompt and closes the error box', async () => {
    const clicks = [['#InputBoxCaption', '#ErrorBoxText'], ['#InputBox .buttons', '#ErrorBoxCaption']];
    for (const [inPrompt, inErrorBox] of clicks) {
      const lu = await freshPage();
      await lu.clickExecutar();
      await lu.prompt();
      await lu.page.keyboard.type('1');
      await lu.page.click(inPrompt);
      assert.equal(await lu.focusedId(), 'InputBox', inPrompt);
      await lu.pressToClose('Enter');
      assert.equal((await lu.prompt()).prompt, 'a[1,1]', 'the order 1 was confirmed');
      await lu.answer('x');
      await lu.errorBox();
      await lu.page.click(inErrorBox);
      assert.equal(await lu.focusedId(), 'ErrorBox', inErrorBox);
      await lu.pressToClose('Enter');
      await lu.waitForRunEnd();
      assert.equal(await lu.report(), consoleRun(luConsole, ['1', 'x']).report);
      await lu.page.close();
    }
  });

  test('one heading; the texts of the platform in English, the rest in Portuguese', async () => {
    const lu = await freshPage();
    const tree = await lu.page.accessibility.snapshot({ interestingOnly: true });
    const nodes = (node) => [node, ...(node.children ?? []).flatMap(nodes)];
    const headings = nodes(tree).filter((node) => node.role === 'heading');
    assert.deepEqual(headings.map(({ name, level }) => ({ name, level })), [{ name: kHeading, level: 1 }]);
    const languages = await lu.page.evaluate(() => Object.fromEntries(
      ['Memo1', 'Button2', 'InputBoxCaption', 'InputBoxOK', 'InputBoxCancel', 'ErrorBoxText', 'ErrorBoxOK']
        .map((id) => [id, document.getElementById(id).closest('[lang]').lang])));
    assert.deepEqual(languages, { Memo1: 'pt', Button2: 'pt', InputBoxCaption: 'pt', InputBoxOK: 'en',
                                  InputBoxCancel: 'en', ErrorBoxText: 'en', ErrorBoxOK: 'en' });
    await lu.page.close();
  });

  test('announced as dialogs with their captions', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.prompt();
    const tree = await lu.page.accessibility.snapshot({ interestingOnly: true });
    const dialog = tree.children.find((node) => node.role === 'dialog');
    assert.equal(dialog?.name.trim(), kOrderLine.trim());
    const edit = dialog.children?.find((node) => node.role === 'textbox');
    assert.equal(edit?.name.trim(), kOrderLine.trim());  // the empty prompt, then the caption
    await lu.answer('x');
    await lu.errorBox();
    const afterError = await lu.page.accessibility.snapshot({ interestingOnly: true });
    assert.ok(afterError.children.some((node) => node.role === 'alertdialog' && node.name === 'Lu'));
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});

describe('generated whole runs equal lu-console byte for byte', () => {
  const cases = [
    [1, 11, 'regular'], [2, 12, 'regular'], [3, 13, 'another b'], [4, 14, 'singular'],
    [5, 15, 'bad text'], [7, 16, 'overflow'], [10, 17, 'regular'], [20, 18, 'another b'],
    [33, 19, 'regular'], [50, 20, 'regular'], [50, 21, 'another b'],
  ];
  for (const [n, seed, kind] of cases) {
    test(`order ${n}, ${kind}`, async () => {
      const lu = await freshPage();
      const answers = generatedAnswers(n, seed, kind);
      const expected = consoleRun(luConsole, answers);
      assert.deepEqual(await lu.runAnsweredInPage(answers), expected);
      await lu.page.close();
    });
  }
});

describe('the core for every browser', () => {
  // The WebAssembly files the tab fetched.
  const coresFetched = (lu) => lu.page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.split('/').pop()).filter((file) => file.endsWith('.wasm')));

  test('a browser with vector instructions runs the core built with them', async () => {
    const lu = await freshPage();
    assert.deepEqual(await coresFetched(lu), ['lu-core-simd.wasm']);
    await lu.page.close();
  });

  test('a browser without them runs the other core, with the same reports', async () => {
    const withoutVectors = () => {
      WebAssembly.validate = () => false;
    };
    const lu = await LuPage.open(browser, server.url, '', undefined, withoutVectors);
    assert.deepEqual(await coresFetched(lu), ['lu-core.wasm']);
    for (const answers of [kWorked, generatedAnswers(50, 21, 'another b'), generatedAnswers(7, 16, 'overflow')]) {
      await lu.clickLimpar();
      assert.deepEqual(await lu.runAnsweredInPage(answers), consoleRun(luConsole, answers));
    }
    await lu.page.close();
  });
});

describe('a comma language', () => {
  test('pt-BR reads and writes reals with a comma', async () => {
    const commaBrowser = await launchChromium('pt-BR');
    try {
      const lu = await LuPage.open(commaBrowser, server.url);
      const answers = ['2', '1,5', '0', '0', '1e3', '0,75', ',', 'NAO'];
      const run = await lu.runAnsweredInPage(answers);
      assert.deepEqual(run, consoleRun(luConsole, answers, ','));
      assert.match(run.report, /\nx\[1\] = 0,5 \n/);
    } finally {
      await commaBrowser.close();
    }
  });

  test('a change of language takes effect for the next run', async () => {
    const lu = await freshPage();
    assert.match((await lu.runAnsweredInPage(['1', '1.5', '3'])).report, /\nx\[1\] = 2 \n/);
    await lu.changeLanguage(browser, 'pt-BR');
    assert.match((await lu.runAnsweredInPage(['1', '2', '1'])).report, /\nx\[1\] = 0,5 \n/);
    await lu.changeLanguage(browser, 'en-US');
    assert.match((await lu.runAnsweredInPage(['1', '2', '1'])).report, /\nx\[1\] = 0.5 \n \n$/);
    await lu.page.close();
  });

  test('a change of language while a prompt is open takes effect for the answers after it', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.answerAll(['2', '1.5']);
    await lu.prompt();
    await lu.changeLanguage(browser, 'pt-BR');
    await lu.answerAll(['0', '0', '1,5', '3', '3', '']);
    await lu.waitForRunEnd();
    const report = await lu.report();
    assert.match(report, /\n1,5x\[1\]\n0x\[2\]\n  \n0x\[1\]\n1,5x\[2\]\n/);
    assert.match(report, /\nx\[1\] = 2 \n \nx\[2\] = 2 \n \n$/);
    await lu.changeLanguage(browser, 'en-US');
    await lu.page.close();
  });
});

// The scenarios every front-end replays; those whose reals are written with the comma in a browser
// whose first language writes it.
describe('the scenarios of tests/golden/scenarios', () => {
  for (const name of scenarioNames()) {
    test(name, async () => {
      const comma = loadScenario(name).separator === ',';
      const scenarioBrowser = comma ? await launchChromium('pt-BR') : browser;
      try {
        const lu = await LuPage.open(scenarioBrowser, server.url);
        await replayScenario(lu, name, luConsole);
        await lu.page.close();
      } finally {
        if (comma) await scenarioBrowser.close();
      }
    });
  }
});
