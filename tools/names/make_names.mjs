// Writes the two name pools in assets/names. A name's number of entries is its weight.
// Run in this folder: npm install --no-package-lock && npm run make
import { writeFileSync } from "node:fs";
import { firstNames } from "./first_names.mjs";
import { lastNames } from "./last_names.mjs";

function write(file, names) {
  writeFileSync(new URL(`../../assets/names/${file}`, import.meta.url), ["Name", ...names, ""].join("\n"));
}

write("first.csv", firstNames());
write("last.csv", lastNames());
