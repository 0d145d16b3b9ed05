// The page in headless chromium, operated from outside: the scenarios of tests/golden/scenarios.
import { describe, test } from 'node:test';

import { LuPage, launchChromium } from '../page_driver.mjs';
import { loadScenario, replayScenario, scenarioNames } from '../scenarios.mjs';
import { browser, server, luConsole } from '../page_setup.mjs';

// The scenarios every front-end replays, or the one LU_SCENARIO names (the build makes a test of
// each); those whose reals are written with the comma in a browser whose first language writes it.
const only = process.env.LU_SCENARIO;
describe('the scenarios of tests/golden/scenarios', () => {
  for (const name of scenarioNames().filter((name) => !only || name === only)) {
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
