/*
 * Keeps the list of enabled billboard sources and walks it to gather billboards, so a source takes
 * part from its OnEnabled until its OnDisabled.
 */
#include "engine/render/billboards.h"

#include "engine/scene/active_list.h"

namespace engine {
namespace {

ActiveList<BillboardSource> billboardSources;

}  // namespace

void BillboardSource::AddAll(std::vector<Billboard>& billboards) {
  billboardSources.ForEach([&](const BillboardSource& source) { source.AddBillboards(billboards); });
}

void BillboardSource::OnEnabled() { billboardSources.Add(*this); }

void BillboardSource::OnDisabled() { billboardSources.Remove(*this); }

}  // namespace engine
