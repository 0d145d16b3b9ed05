// The page in headless chromium, operated from outside: the report out.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { generatedAnswers } from '../generated_runs.mjs';
import { browser, server, freshPage, kWorked } from '../page_setup.mjs';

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
