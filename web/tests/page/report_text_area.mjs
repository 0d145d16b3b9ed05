// The page in headless chromium, operated from outside: the report as a text area.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { server, freshPage, luConsole, kHeading } from '../page_setup.mjs';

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
