// Layer functions of the drawing library: putting an entity on a layer with a colour, and making
// sure a layer exists in a drawing.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class AcDbDatabase;
class AcDbEntity;

namespace KxLayer {

// The layer record of the name in db, added with the colour index when the drawing has no such
// layer (an existing layer keeps its colour). 1 with its id, 0 for an empty name, a colour
// outside 1-255 for a new layer, or a layer table that cannot be opened.
int EnsureLayer(AcDbDatabase* db, const wchar_t* layer, int colour, AcDbObjectId& id);

// Puts the entity (open for write, or not yet in a drawing) on the layer and gives it the colour
// index (0-256). The layer is made first in the entity's drawing, or in the working drawing for
// an entity that is in none, so that it carries the colour. 1 when layer and colour were set,
// 0 (the entity unchanged) for a null entity, an empty layer name or a colour outside 0-256.
int SetLayer(AcDbEntity* ent, const wchar_t* layer, int colour);
// Layers of the working drawing by name. HideLayer turns the layer off (hide 1) or on (hide 0);
// 1 when the layer exists and was set, 0 for a layer the drawing does not have.
int HideLayer(const wchar_t* layer, int hide);
int HasLayer(const wchar_t* layer);
// 1 when the layer is off or frozen; 0 when it is shown or does not exist.
int IsLayerHide(const wchar_t* layer);
// The model-space entities on the layer (case-insensitive, as layer names compare), in drawing
// order, appended; one pass over model space. Answers how many were appended.
int GetObjectsOnLayer(const wchar_t* layer, AcArray<AcDbObjectId>& out);

}  // namespace KxLayer
