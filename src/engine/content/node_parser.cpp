/*
 * Builds a Node from the events that yaml-cpp sends while it reads a document. Collections that
 * have begun but not ended form a stack. A scalar, an alias or a finished collection goes to Add,
 * which appends it to the innermost open collection or, when none is open, makes it the result.
 * Load and Parse use a new builder for each call.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/content/node.h"

namespace engine {

/// Turns the parser's events into nodes, without the library's own tree in between.
class NodeBuilder final : public YAML::EventHandler {
 public:
  explicit NodeBuilder(std::string fileName) {
    // Files may be parsed on several threads at once.
    static std::mutex lock;
    // Nodes keep a bare pointer to their file name. Elements of a set stay where they are as it
    // grows, and nothing is erased here, so the pointers hold after the builder is gone.
    static std::set<std::string> fileNames;
    const std::lock_guard guard(lock);
    file = &*fileNames.insert(std::move(fileName)).first;
  }

  Node Build(std::istream& input) {
    result = At(YAML::Mark());
    try {
      YAML::Parser(input).HandleNextDocument(*this);
    } catch (const YAML::Exception& error) {
      At(error.mark).Fail(error.msg);
    }
    return result;
  }

 private:
  struct Collection {
    Node place;
    YAML::anchor_t anchor;
    std::vector<Node> items;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }
  // The copy shares the value of the anchored node. The null anchor keeps Add from registering it
  // again.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Add(At(mark).WithText(text), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor});
  }

  void OnSequenceEnd() override {
    // The collection must leave the stack before Add runs, or it would be added to itself instead
    // of to its parent.
    Collection list = Close();
    Add(list.place.WithItems(std::move(list.items)), list.anchor);
  }

  void OnMapEnd() override {
    Collection map = Close();
    std::vector<Node::Entry> entries;
    // Keys and values arrive in turn: {a: 1, b: 2} gives the items a, 1, b, 2, so keys sit at 0
    // and 2. A key that is a list or map fails in Text.
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
      const Node& key = map.items[i];
      for (const Node::Entry& earlier : entries) {
        if (earlier.key == key.Text()) key.Fail(fmt::format("\"{}\" is written twice", earlier.key));
      }
      // A mistake in an entry is best looked for on the line of its key.
      map.items[i + 1].line = key.line;
      entries.push_back({key.Text(), map.items[i + 1]});
    }
    Add(map.place.WithEntries(std::move(entries)), map.anchor);
  }

  Collection Close() {
    Collection last = std::move(open.back());
    open.pop_back();
    return last;
  }

  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) {
      result = std::move(node);
    } else {
      open.back().items.push_back(std::move(node));
    }
  }

  Node At(const YAML::Mark& mark) const {
    Node node;
    node.file = file;
    // The parser counts lines from 0.
    node.line = mark.line + 1;
    return node;
  }

  const std::string* file;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Node> anchors;
  Node result;
};

Node Node::Load(const std::filesystem::path& file) {
  std::ifstream input(file);
  // Opening a directory as a stream can succeed, so it needs its own test.
  if (!input || std::filesystem::is_directory(file))
    throw ContentError(fmt::format("{}: cannot be read", file.string()));
  return NodeBuilder(file.string()).Build(input);
}

Node Node::Parse(const std::string& yaml, std::string fileName) {
  std::istringstream input(yaml);
  return NodeBuilder(std::move(fileName)).Build(input);
}

}  // namespace engine
