// The page in headless chromium, operated from outside: recall of the last run.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { server, freshPage } from '../page_setup.mjs';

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
