// The drawing file: the whole database as json. Every object is written with its handle, class,
// owner, erased flag, extension data, extension dictionary, persistent reactors and its own fields
// (dwgOutFields); the root objects and the handle seed are written beside them.
//
// Saving writes a temporary file of its own beside the target ("<path>.tmp-XXXXXX", made
// exclusively, so two saves to one path never share one) and renames it over the old one, so a
// failed save leaves the old file whole. Erased objects are not saved (as the host's save drops
// them): a reference to one is saved as the null handle, and lists of references leave it out. Loading builds a fresh database (every object
// made first, so that references in both directions resolve, then every object's fields read)
// and only then swaps it into the target: a failed load leaves the target as it was. A load
// refuses what it could not save as it read: numbers beyond a double, nesting beyond
// script::kMaxJsonDepth, integers beyond their field, a field the object would save otherwise,
// an extension dictionary that is no dictionary, owners that lead round in a ring, and an erased
// root (model space, the tables, the dictionaries). A load
// replaces the target's whole content, so ids and open objects of the old content die with it.
// Errors name the file, the object's handle and class where there is one, and what was expected.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

class AcDbDatabase;

bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error);

// The steps of a save, for a caller that writes several outputs and replaces its targets only
// after all of them are written: the text of the drawing; a temporary of its own beside path,
// synced (tmp names it); whether path may be replaced (it is no folder or other non-file); the
// rename of the temporary over path (the temporary goes away when that fails).
bool drawingText(AcDbDatabase& db, std::string& text, std::string& error, const std::string& path);
bool writeTemporaryBeside(const std::string& path, const std::string& text, std::string& tmp, std::string& error);
bool replaceableTarget(const std::string& path, std::string& error);
bool replaceWithTemporary(const std::string& tmp, const std::string& path, std::string& error);
bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error);

// The same at the json level; source names the drawing in messages. drawingToJson fails when an
// object's dwgOutFields fails.
bool drawingToJson(AcDbDatabase& db, nlohmann::json& out, std::string& error);
bool drawingFromJson(const nlohmann::json& doc, AcDbDatabase& db, std::string& error, const std::string& source = "drawing");
