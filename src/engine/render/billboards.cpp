#include "engine/render/billboards.h"

#include "engine/scene/active_list.h"

namespace engine {
namespace {

ActiveList<BillboardSource> sources;

}  // namespace

void BillboardSource::AddAll(std::vector<Billboard>& billboards) {
  sources.ForEach([&](const BillboardSource& source) { source.AddBillboards(billboards); });
}

void BillboardSource::OnEnabled() { sources.Add(*this); }

void BillboardSource::OnDisabled() { sources.Remove(*this); }

}  // namespace engine
