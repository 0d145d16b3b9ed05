// The page in headless chromium, operated from outside: runs.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { freshPage, luConsole, kHeading, kOrderLine, kWorked } from '../page_setup.mjs';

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
