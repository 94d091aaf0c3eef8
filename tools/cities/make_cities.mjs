// Writes the two city tables in assets/cities from the GeoNames gazetteer.
// Run in this folder: npm install --no-package-lock && npm run make
import { writeFileSync } from "node:fs";
import { northAmerica } from "./north_america.mjs";
import { world } from "./world.mjs";

function write(file, rows) {
  const cell = (value) => (String(value).includes(",") ? `"${value}"` : value);
  const lines = [Object.keys(rows[0]), ...rows.map(Object.values)].map((row) => row.map(cell).join(","));
  writeFileSync(new URL(`../../assets/cities/${file}`, import.meta.url), lines.join("\n") + "\n");
}

write("north_america.csv", northAmerica());
write("world.csv", world());
