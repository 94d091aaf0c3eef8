// The largest cities of each country in countries.csv, whose spellings are the game's own.
import { readFileSync } from "node:fs";
import { byName, find, places } from "./places.mjs";

const boroughKm = 15; // a place this near to a larger one is taken for a part of it
const kmPerDegree = 111;
const chineseRank = /^Zhangjiakou Shi | (City|Chengguanzhen|Qu)$/g;

// A country's first row stands for it on the map: its capital, unless another is named here.
const firstRows = {
  Afghanistan: { ...find("Asadabad", "AF"), latitude: 34.87, longitude: 71.15 },
  "New Zealand": { ...find("Auckland", "NZ"), latitude: -36.85, longitude: 174.76 },
  "United States of America": { ...find("Abilene", "US", "TX"), latitude: 32.367, longitude: -99.667 },
};

function kmBetween(a, b) {
  const east = (a.longitude - b.longitude) * Math.cos((a.latitude * Math.PI) / 180);
  return Math.hypot(east, a.latitude - b.latitude) * kmPerDegree;
}

function choose(country, candidates, count) {
  const chosen = [firstRows[country] ?? candidates.find((p) => p.capital) ?? candidates[0]];
  for (const apart of [boroughKm, 1]) {
    for (const place of candidates) {
      const isNew = (other) => other.name !== place.name && kmBetween(other, place) > apart;
      if (chosen.length < count && chosen.every(isNew)) chosen.push(place);
    }
  }
  if (chosen.length < count) throw new Error(`too few cities in ${country}`);
  return [chosen[0], ...chosen.slice(1).sort(byName)];
}

export function world() {
  const table = readFileSync(new URL("countries.csv", import.meta.url), "utf8");
  const taken = []; // the Congo stands in the list under two names, which share its cities
  return table.trim().split("\n").slice(1).flatMap((line) => {
    const [country, codes, count] = line.split(",");
    const atHome = (place) => codes.split("+").includes(place.country);
    const rivals = taken.filter(atHome);
    const free = (place) => rivals.every((other) => kmBetween(other, place) > boroughKm);
    const chosen = choose(country, places.filter(atHome).filter(free), +count);
    taken.push(...chosen);
    return chosen.map((place) => ({
      Country: country,
      CityName: place.name.replace(place.country === "CN" ? chineseRank : / Village$|, D\.C\.$/, ""),
      Latitude: +place.latitude.toFixed(3),
      Longitude: +place.longitude.toFixed(3),
    }));
  });
}
