/*
 * Fills the layer masks from a project's named layers and contacts, starting with no pair allowed.
 */
#include "engine/physics/contact_table.h"

#include "engine/content/node.h"

namespace engine {

ContactTable::ContactTable(const Node& project) {
  const Node layers = project["layers"];
  // Must keep the order of the entries, since a choice among the names serves as an index into
  // them.
  std::vector<std::string_view> names;
  for (const auto& layer : layers.Entries()) names.push_back(layer.key);
  const auto numberOf = [&](const Node& name) {
    return layers.Entries()[name.AsChoice(names.data(), names.size())].value.As<int>();
  };

  const Node contacts = project["contacts"];
  for (const auto& [name, partners] : contacts.Entries()) {
    const int layer = numberOf(partners.WithText(name));
    for (const Node& partnerName : partners.Items()) {
      const int partner = numberOf(partnerName);
      // Naming layer 5 under layer 2 sets bit 5 in row 2 and bit 2 in row 5.
      masks[Index(layer)] |= Bit(partner);
      masks[Index(partner)] |= Bit(layer);
    }
  }
}

}  // namespace engine
