#pragma once

namespace engine {

class ListPainter;
class SurfacePainter;

/// Has the painters draw, invisibly, each kind of thing that nearly every scene shows.
void WarmUsualSurfaces(SurfacePainter& painter);
void WarmUsualLists(ListPainter& painter);
void WarmParticles(ListPainter& painter);

}  // namespace engine
