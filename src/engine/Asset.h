#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

// Anything a pack holds under a name.
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A builder that makes a fresh node tree under a parent. Awake and OnEnable of the new
// tree run once it is complete.
class Template : public Asset {
 public:
  using Builder = std::function<Node*(Node& parent)>;
  Template(std::string name, Builder builder)
      : Asset(std::move(name)), builder_(std::move(builder)) {}
  Node* Instantiate(Node& parent) const;

 private:
  Builder builder_;
};

// A plain value set up with the app's content (curves, per-character picture tables, ...).
template <typename T>
class DataAsset : public Asset {
 public:
  DataAsset(std::string name, T value) : Asset(std::move(name)), value_(std::move(value)) {}
  const T& Value() const { return value_; }
  T& Value() { return value_; }

 private:
  T value_;
};

}  // namespace engine
