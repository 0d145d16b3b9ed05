// The page in headless chromium, operated from outside: the prompt dialog.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { freshPage, luConsole, kHeading, kOrderLine } from '../page_setup.mjs';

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
