// The end-to-end scenarios of tests/golden/scenarios (their format: tests/golden/README.md),
// replayed in the page through a LuPage: real clicks, keys and clipboard.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { consoleCellsRun, consoleRun } from './generated_runs.mjs';

const kGolden = fileURLToPath(new URL('../../tests/golden/', import.meta.url));
const kFolder = `${kGolden}scenarios/`;
const kCaptions = { n: ' Forneca o numero de equacoes , tal que 0 < n < 51 ', a: 'a[i,j]', b: 'b[i]',
                    more: 'Outro vetor B' };
// The data's key names as the page's keyboard presses them.
const kKeys = { Enter: 'Enter', Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', F2: 'F2',
                'Ctrl+V': 'Control+v', 'Shift+Insert': 'Shift+Insert' };

// Every scenario's name, in the order they are replayed.
export function scenarioNames() {
  return fs.readdirSync(kFolder).filter((file) => file.endsWith('.json')).map((file) => file.slice(0, -5)).sort();
}

export function loadScenario(name) {
  return JSON.parse(fs.readFileSync(`${kFolder}${name}.json`, 'utf8'));
}

// A text of the data: as it is, or { file }, the bytes of a file beside the scenarios.
const textOf = (value) => (typeof value === 'string' ? value : fs.readFileSync(`${kFolder}${value.file}`, 'utf8'));

// What lu-console prints for a run of the data: its report and its message (or null).
function expectedRun(luConsole, run, separator) {
  if (run.golden !== undefined) return { report: fs.readFileSync(`${kGolden}${run.golden}.report`, 'utf8'), error: null };
  if (Array.isArray(run)) return consoleRun(luConsole, run, separator);
  return consoleCellsRun(luConsole, textOf(run), separator);
}

const holdsInARow = (lines, wanted) =>
  lines.some((_, i) => wanted.every((line, j) => lines[i + j] === line));

// How many times the prompt dialog has opened since the page was loaded.
const promptOpenings = (lu) => lu.page.evaluate(() => window.luPromptOpenings);

async function countPromptOpenings(lu) {
  await lu.page.evaluate(() => {
    if (window.luPromptOpenings !== undefined) return;
    window.luPromptOpenings = 0;
    const dialog = document.getElementById('InputBox');
    new MutationObserver((records) => {
      window.luPromptOpenings += records.filter((record) => record.oldValue === null).length;
    }).observe(dialog, { attributes: true, attributeFilter: ['open'], attributeOldValue: true });
  });
}

// Replays the scenario's steps in the page; the failing step is named in the message.
export async function replayScenario(lu, name, luConsole) {
  const { steps, separator = '.' } = loadScenario(name);
  await countPromptOpenings(lu);
  let messages = [];  // the error boxes' texts since the last Limpar
  let leftOpen = null;  // the prompt a "press" step left open
  let openingsAfterPrompt = await promptOpenings(lu);

  const editValue = () => lu.page.$eval('#InputBoxEdit', (e) => [e.value, e.selectionStart, e.selectionEnd]);
  // The prompt left open, or the next one, which must be of this kind; the closings before it.
  const prompt = async (kind) => {
    if (leftOpen === kind) {
      leftOpen = null;
    } else {
      assert.equal((await lu.prompt()).caption, kCaptions[kind], 'the prompt');
    }
    return lu.closings();
  };
  const closed = async (before) => {
    await lu.waitForClosing(before);
    openingsAfterPrompt = await promptOpenings(lu);
  };
  const report = async () => {
    await lu.waitForRunEnd();
    return lu.report();
  };

  const actions = {
    Executar: () => lu.clickExecutar(),
    Limpar: () => {
      messages = [];
      return lu.clickLimpar();
    },
    type: async (kind, ...texts) => {
      for (const text of texts) {
        const before = await prompt(kind);
        await lu.keys([{ text }, 'Enter']);
        await closed(before);
      }
    },
    press: async (kind, ...items) => {
      const before = await prompt(kind);
      for (const item of items) {
        if (item === 'open') {
          await new Promise((resolve) => setTimeout(resolve, 500));
          assert.equal(await lu.closings(), before, `the prompt '${kind}' open`);
          leftOpen = kind;
          return;
        }
        if (typeof item === 'string') await lu.keys([kKeys[item]]);
        else if (item.type !== undefined) await lu.keys([{ text: item.type }]);
        else if (item.clipboard !== undefined) await lu.putOnClipboard(textOf(item.clipboard));
        else if (item.prompt !== undefined) assert.equal((await lu.prompt()).prompt, item.prompt, "the prompt's text");
        else if (item.shows !== undefined) {
          const [text, start, end] = await editValue();
          assert.equal(text, item.shows, "the prompt's box");
          if (item.selected !== undefined) {
            assert.equal(start === 0 && end === text.length, item.selected, `selected (${start}, ${end})`);
          }
        }
      }
      await closed(before);
    },
    error: async (message) => {
      const shown = await lu.errorBox();
      assert.deepEqual([shown.caption, shown.text], ['Lu', message], 'the error box');
      messages.push(shown.text);
      await lu.pressToClose('Enter');
    },
    report: async (...runs) => {
      const expected = runs.map((run) => expectedRun(luConsole, run, separator));
      assert.equal(await report(), expected.map((run) => run.report).join(''),
                   `the report: lu-console's for ${JSON.stringify(runs).slice(0, 200)}`);
      assert.deepEqual(messages, expected.map((run) => run.error).filter((error) => error !== null),
                       "the error boxes since Limpar: lu-console's messages");
    },
    lines: async (...lines) => {
      const shown = (await report()).split('\n');
      assert.ok(holdsInARow(shown, lines), `${JSON.stringify(lines)} in a row in ${JSON.stringify(shown)}`);
    },
    ended: async () => {
      assert.equal(await lu.page.$eval('#InputBox', (dialog) => dialog.open), false, 'a prompt open');
      assert.equal(await promptOpenings(lu), openingsAfterPrompt, 'a prompt opened after the last one closed');
    },
  };

  for (const [number, step] of steps.entries()) {
    try {
      await actions[step[0]](...step.slice(1));
    } catch (error) {
      error.message = `${name}, step ${number + 1} ${JSON.stringify(step).slice(0, 120)}: ${error.message}`;
      throw error;
    }
  }
}
