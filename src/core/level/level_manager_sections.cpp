/*
 * Decides which section of the road is played next and which look the menus open with.
 * currentSection is an index into levelSections, and a jump hands a new index to
 * SetCurrentSectionIndex, which walks on until it meets a section that may start. Start points are
 * held as references and looked up when needed, because inserting or erasing the Vexor sections
 * shifts the indices.
 */
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/render/environment.h"
#include "hero/camera/cam_follow.h"

namespace dravik {
namespace {

/// The start point at which the road goes on after its last section.
constexpr int kWrapStartPoint = 4;

bool IsMenuStretch(const LevelSection& section) {
  return section.isInfinite && section.sectionType == SectionType::GAME;
}

}  // namespace

void LevelManager::CheckContent() const {
  if (kBlockSize <= 0 || std::max(horizonDist, horizonMenuDist) > (kBlocksOnRoad - 1) * kBlockSize) {
    throw BadContent("four blocks must reach from behind the hero to the horizon");
  }
  if (themesRoot->IsActive()) throw BadContent("the themes root must be inactive");
  if (std::ssize(themeStartPoints) <= kWrapStartPoint) throw BadContent("there must be five start points or more");

  // A run begins with a jump made on the menus, where a menu stretch is not skipped.
  const auto sections = Object().GetAllInChildren<LevelSection>();
  for (const Ref<LevelSection>& start : themeStartPoints) {
    const auto at = std::find(sections.begin(), sections.end(), start);
    if (at == sections.end()) throw BadContent(start->Object().Name() + " is a start point, but not on the road");
    // The start section itself is left out, since the opening jump moves past it. Tutorials may be
    // skipped, so start, tutorial, menu stretch is refused just like start, menu stretch.
    const auto next = std::find_if(at + 1, sections.end(),
                                   [](const auto& section) { return section->sectionType != SectionType::TUTORIAL; });
    if (next == sections.end() || IsMenuStretch(**next)) {
      throw BadContent(
          fmt::format("a run that starts from {} would never leave the menu stretch", start->Object().Name()));
    }
  }
}

int LevelManager::StartMenuSection() {
  CamFollow::instance->CurvedWorldReset();
  SetStartThemeIndex(0);
  if (!willShowTutorial) SetRandomStartThemeIndex();
  InitializeThemeProperties(startThemeIndex);
  return startThemeIndex;
}

// startThemeIndex is a section index, while the list holds numbers of start points. With points at
// sections 0, 3 and 7 and a startThemeIndex of 3, the choice is between points 0 and 2. If no
// other section is left, nothing changes.
void LevelManager::SetRandomStartThemeIndex() {
  std::vector<int> others;
  for (int point = 0; point < std::ssize(themeStartPoints); ++point) {
    if (SectionOfStartPoint(point) != startThemeIndex) others.push_back(point);
  }
  if (!others.empty()) SetStartThemeIndex(others[Random::Index(others.size())]);
}

// An index off the road or a theme without an entry leaves the present fog, sky and streak colour
// as they are.
void LevelManager::InitializeThemeProperties(int index) {
  if (index < 0 || index >= std::ssize(levelSections)) return;
  const ThemeProperty* look = themeProperties->Find(levelSections[index]->theme);
  if (!look) return;
  Environment::SetFogColor(look->fogColor);
  Environment::SetSky(look->skyMaterial);
  CamFollow::instance->SetStreakColor(look->fogColor);
}

int LevelManager::SectionOfStartPoint(int startPoint) const {
  if (startPoint < 0 || startPoint >= std::ssize(themeStartPoints)) return -1;
  const auto found = std::find(levelSections.begin(), levelSections.end(), themeStartPoints[startPoint]);
  return found == levelSections.end() ? -1 : static_cast<int>(found - levelSections.begin());
}

// With ten sections, 8 leads to 9, and 9 wraps to the section of start point 4, or to 0 if that is
// not on the road.
int LevelManager::SectionAfter(int index) const {
  return index + 1 < std::ssize(levelSections) ? index + 1 : std::max(SectionOfStartPoint(kWrapStartPoint), 0);
}

bool LevelManager::IsSkipped(const LevelSection& section) const {
  if (section.sectionType == SectionType::TUTORIAL) return !willShowTutorial;
  // A menu stretch that a run entered would never end, whatever state the run was in at that moment.
  return IsMenuStretch(section) && GameManager::GameState() != GAMESTATE::Menu;
}

// The index must be on the road unless the road is empty. The count of tries ends the walk when
// every section is skipped; currentSection then rests on the last one tried, and no section is
// told that it has started.
void LevelManager::SetCurrentSectionIndex(int index) {
  for (std::size_t tries = 0; tries < levelSections.size(); ++tries, index = SectionAfter(index)) {
    currentSection = index;
    if (IsSkipped(*levelSections[index])) continue;
    levelSections[index]->Object().Send("OnSectionStarted");
    return;
  }
}

void LevelManager::JumpToNextSection() { SetCurrentSectionIndex(SectionAfter(currentSection)); }

void LevelManager::JumpToBossSection() { SetCurrentSectionIndex(std::max(currentSection - 2, 0)); }

void LevelManager::StartVexorSection() {
  RemoveVexorSections();
  // Erasing an earlier insertion may have left the index beyond the end, where an insert would be
  // undefined. With A, B, C and index 2, the Vexor section V gives A, B, V, C, so the index now
  // names V.
  currentSection = std::min<int>(currentSection, std::ssize(levelSections));
  levelSections.insert(levelSections.begin() + currentSection, vexorSections.begin(), vexorSections.end());
  Start(WakeVexorSections());
}

// After a single Vexor section at index 2 is erased, 2 names the interrupted section again, and
// the jump goes on from there to 3.
void LevelManager::EndVexorSection() {
  RemoveVexorSections();
  JumpToNextSection();
}

void LevelManager::RemoveVexorSections() {
  for (const Ref<LevelSection>& section : vexorSections) std::erase(levelSections, section);
}

Routine LevelManager::WakeVexorSections() {
  for (const Ref<LevelSection>& section : vexorSections) section->Object().SetActive(true);
  co_await NextFrame();
  for (const Ref<LevelSection>& section : vexorSections) section->Object().SetActive(false);
}

}  // namespace dravik
