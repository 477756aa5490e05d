/*
 * Counts a bomb down to its explosion, and places new bombs at the centre of the clicked tilemap
 * cell.
 */
#include "gameplay/enemies/bomb.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/map_destroyer.h"

void Bomb::Update() {
    countdown -= Time::Delta();
    if (countdown > 0) return;
    // With no destroyer in the scene the bomb still removes itself, just without an explosion.
    if (auto* destroyer = Scene::FindFirst<MapDestroyer>()) destroyer->Explode(GetObject().Position());
    GetObject().Destroy();
}

void BombSpawner::Update() {
    const Camera* camera = Camera::Main();
    // Without a main camera the click can't be mapped to a cell, so it is ignored.
    if (!camera || !Input::GetMouseButtonDown()) return;
    const Cell cell = tilemap->WorldToCell(camera->ScreenToWorld(Input::MousePosition()));
    bombPrefab.Instantiate({.position = tilemap->CellCenterWorld(cell)});
}
