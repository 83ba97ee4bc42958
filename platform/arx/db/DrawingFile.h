// The drawing file: the whole database as json. Every object is written with its handle, class,
// owner, erased flag, extension data, extension dictionary, persistent reactors and its own fields
// (dwgOutFields); the root objects and the handle seed are written beside them.
//
// Saving writes the text of drawingToJson's document (dump(1) and a line break) object by object,
// without making the document of the whole drawing, to a temporary file beside the target
// ("<path>.tmp") and renames it over the old one, so a failed save leaves the old file whole. Loading builds a fresh database (every object
// made first, so that references in both directions resolve, then every object's fields read)
// and only then swaps it into the target: a failed load leaves the target as it was. A load
// replaces the target's whole content, so ids and open objects of the old content die with it.
// Errors name the file, the object's handle and class where there is one, and what was expected.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

class AcDbDatabase;

bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error);
bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error);

// The same at the json level; source names the drawing in messages. drawingToJson fails when an
// object's dwgOutFields fails.
bool drawingToJson(AcDbDatabase& db, nlohmann::json& out, std::string& error);
bool drawingFromJson(const nlohmann::json& doc, AcDbDatabase& db, std::string& error, const std::string& source = "drawing");
