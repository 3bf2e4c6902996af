// How ESLint reads the project's JavaScript (.ci/run analysis): the page's
// modules run in browsers; its first script in any browser that runs a script at
// all, so in the oldest JavaScript; the page's build, its tests and the bench run
// under node, the tests and the bench also handing functions to the page to run.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build/", "node_modules/"] },
    js.configs.recommended,
    { files: ["web/*.mjs"], languageOptions: { globals: globals.browser } },
    { files: ["web/iniciar.js"], languageOptions: { ecmaVersion: 5, sourceType: "script", globals: globals.browser } },
    { files: ["web/montagem/*.mjs", "eslint.config.mjs"], languageOptions: { globals: globals.node } },
    {
        files: ["tests/*.mjs", "bench/*.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser, adivinhe: "readonly", axe: "readonly" } },
    },
];
