/*
 * Previews later stages of ruins in a template, and takes the preview away again. Pieces are
 * switched on or off, while plots and buildings are nested in the containers that the ruins name,
 * and destroyed afterwards. Create and DestroyAll serve both kinds, with the component type
 * deciding what is looked for.
 */
#include "game/worksites/construction/building.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

/// Shows a site at a later stage while its level is laid out.
struct RuinsTools {
    static void ShowPieces(Ruins& ruins, Edit&) { SetPiecesActive(ruins, true); }
    static void HidePieces(Ruins& ruins, Edit&) { SetPiecesActive(ruins, false); }

    static void CreateBuildingCell(Ruins& ruins, Edit& edit) {
        Create(ruins.buildingCellPrefab, *ruins.buildingCellContainer, edit);
    }
    static void CreateBuilding(Ruins& ruins, Edit& edit) {
        Create(ruins.buildingPrefab, *ruins.buildingContainer, edit);
    }

    static void DestroyBuildingCells(Ruins& ruins, Edit&) { DestroyAll<BuildingCell>(ruins); }
    static void DestroyBuildings(Ruins& ruins, Edit&) { DestroyAll<Building>(ruins); }

private:
    static void SetPiecesActive(const Ruins& ruins, bool active) {
        // Pieces switched off are inactive, so a search that passed over those would leave
        // ShowPieces nothing to switch on.
        for (const RuinsPiece* piece :
             ruins.Object().FindAll<RuinsPiece>(Search::IncludeInactive)) {
            piece->Object().SetActive(active);
        }
    }

    template <class T>
    static void Create(Template<T> prefab, SceneObject& container, Edit& edit) {
        // Ruins without a template fail the run. A container in which a T is found is left alone,
        // so running the verb again doesn't stack a second one.
        if (edit.Require(prefab.File(), "has ruins that name no such template") &&
            !container.FindFirst<T>()) {
            edit.Nest(*prefab.File(), container);
        }
    }

    template <class T>
    static void DestroyAll(const Ruins& ruins) {
        // Searches anew after each removal, because destroying an object takes its children along
        // and could leave dangling pointers in a list collected beforehand. The search covers
        // everything under the ruins, not just the container that Create fills.
        while (const T* found = ruins.Object().FindFirst<T>(Search::IncludeInactive)) {
            found->Object().Destroy();
        }
    }
};

REGISTER_OPERATION_VERB("show-pieces", RuinsTools::ShowPieces, "Switches the pieces of ruins on");
REGISTER_OPERATION_VERB("hide-pieces", RuinsTools::HidePieces, "Switches the pieces of ruins off");
REGISTER_OPERATION_VERB("place-plots", RuinsTools::CreateBuildingCell,
                        "Puts their plots on ruins, to look at");
REGISTER_OPERATION_VERB("place-buildings", RuinsTools::CreateBuilding,
                        "Puts their buildings on ruins, to look at");
REGISTER_OPERATION_VERB("remove-plots", RuinsTools::DestroyBuildingCells,
                        "Takes those plots away again");
REGISTER_OPERATION_VERB("remove-buildings", RuinsTools::DestroyBuildings,
                        "Takes those buildings away again");

}  // namespace
}  // namespace rebloom
