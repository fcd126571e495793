// SPDX-License-Identifier: MIT
// The API described for programs, OpenAPI 3 (/api/v1/openapi.json).  A
// test asks every path it names of a running server.
#pragma once

#include <string_view>

namespace serve {

// Holds the API's description as one JSON text, fixed when compiled. The paths under /api/v1 share
// their tradition and lang parameters and their answers through references into components, so a
// change there reaches them all; the feed describes its own calendar answer, and /healthz has
// plain text and no error. The raw string keeps quotes and backslashes as written, so the escapes
// inside it are JSON's and not C++'s. Nothing here checks a request: patterns, ranges and limits
// such as "at most ten" must be kept in step by hand with the code that enforces them.
inline constexpr std::string_view openapi_json = R"json({
  "openapi": "3.0.3",
  "info": {
    "title": "Tibetan calendar (Tsurphu and Phugpa traditions)",
    "description": "Read-only: GET or HEAD, no cookies, Access-Control-Allow-Origin: *. A bad date or parameter is a 400 with {\"error\": reason}.",
    "version": "1"
  },
  "paths": {
    "/api/v1/day/{date}": {
      "get": {
        "summary": "One civil day: its lunar date, weekday, mansion, yoga, karana, year names, observances (as `tsurphu date --json`)",
        "parameters": [
          {"name": "date", "in": "path", "required": true, "example": "2026-02-18",
           "schema": {"type": "string", "pattern": "^([0-9]{4,5}-[0-9]{2}-[0-9]{2}|today)$"}},
          {"$ref": "#/components/parameters/tradition"},
          {"$ref": "#/components/parameters/lang"}
        ],
        "responses": {"200": {"$ref": "#/components/responses/json"},
                      "400": {"$ref": "#/components/responses/error"}}
      }
    },
    "/api/v1/western/{year}/{month}/{day}": {
      "get": {
        "summary": "The civil day or days of a lunar date (as `tsurphu western --json`)",
        "parameters": [
          {"name": "year", "in": "path", "required": true, "example": "2153", "schema": {"type": "integer"}},
          {"name": "month", "in": "path", "required": true, "example": "1", "schema": {"type": "integer", "minimum": 1, "maximum": 12}},
          {"name": "day", "in": "path", "required": true, "example": "1", "schema": {"type": "integer", "minimum": 1, "maximum": 30}},
          {"name": "kind", "in": "query", "schema": {"type": "string", "enum": ["intercalary", "delayed"]}},
          {"$ref": "#/components/parameters/tradition"}
        ],
        "responses": {"200": {"$ref": "#/components/responses/json"},
                      "400": {"$ref": "#/components/responses/error"}}
      }
    },
    "/api/v1/month/{month}": {
      "get": {
        "summary": "Every day of a western month (as `tsurphu month --json`)",
        "parameters": [
          {"name": "month", "in": "path", "required": true, "example": "2026-02",
           "schema": {"type": "string", "pattern": "^[0-9]{4,5}-[0-9]{2}$"}},
          {"$ref": "#/components/parameters/tradition"}
        ],
        "responses": {"200": {"$ref": "#/components/responses/json"},
                      "400": {"$ref": "#/components/responses/error"}}
      }
    },
    "/api/v1/losar": {
      "get": {
        "summary": "New Years (as `tsurphu losar --json`): at most ten; without from, the next one",
        "parameters": [
          {"name": "from", "in": "query", "example": "2026", "schema": {"type": "integer"}},
          {"name": "to", "in": "query", "example": "2030", "schema": {"type": "integer"}},
          {"$ref": "#/components/parameters/tradition"}
        ],
        "responses": {"200": {"$ref": "#/components/responses/json"},
                      "400": {"$ref": "#/components/responses/error"}}
      }
    },
    "/feeds/observances.ics": {
      "get": {
        "summary": "The New Year, festivals and practice days as iCalendar (as `tsurphu export events`), at most ten years",
        "parameters": [
          {"name": "from", "in": "query", "example": "2026-01-01", "schema": {"type": "string", "format": "date"}},
          {"name": "to", "in": "query", "example": "2026-12-31", "schema": {"type": "string", "format": "date"}},
          {"name": "only", "in": "query", "example": "losar,festivals",
           "description": "The observances kept: a comma list of losar, festivals, practice and the practice days 8, 10, 15, 25, 29, 30",
           "schema": {"type": "string"}},
          {"$ref": "#/components/parameters/tradition"},
          {"$ref": "#/components/parameters/lang"}
        ],
        "responses": {"200": {"description": "iCalendar", "content": {"text/calendar": {"schema": {"type": "string"}}}},
                      "400": {"$ref": "#/components/responses/error"}}
      }
    },
    "/healthz": {
      "get": {
        "summary": "Whether the server answers",
        "responses": {"200": {"description": "ok", "content": {"text/plain": {"schema": {"type": "string"}}}}}
      }
    }
  },
  "components": {
    "parameters": {
      "tradition": {"name": "tradition", "in": "query", "schema": {"type": "string", "enum": ["tsurphu", "phugpa"], "default": "tsurphu"}},
      "lang": {"name": "lang", "in": "query", "schema": {"type": "string", "enum": ["en", "bo"]}}
    },
    "responses": {
      "json": {"description": "The answer", "content": {"application/json": {"schema": {}}}},
      "error": {"description": "A bad date or parameter",
                "content": {"application/json": {"schema": {"type": "object", "properties": {"error": {"type": "string"}}, "required": ["error"]}}}}
    }
  }
}
)json";

}  // namespace serve
