#pragma once

#include <deque>
#include <memory>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Node.h"

// Makes a new T on every read of MyObject.
template <typename T>
class ICreateable {
 public:
  virtual ~ICreateable() = default;
  virtual T MyObject() = 0;
};

// Free objects first in, first out; new ones from the maker when none is free.
template <typename T>
class ObjectPool {
 public:
  explicit ObjectPool(std::shared_ptr<ICreateable<T>> maker) : m_MyObject(std::move(maker)) {}
  T GetObject() {
    if (!m_QueueCanUseObject.empty()) {
      T obj = m_QueueCanUseObject.front();
      m_QueueCanUseObject.pop_front();
      return obj;
    }
    return m_MyObject ? m_MyObject->MyObject() : T{};
  }
  void RecycleObject(T object) { m_QueueCanUseObject.push_back(object); }
  size_t FreeCount() const { return m_QueueCanUseObject.size(); }

 private:
  std::deque<T> m_QueueCanUseObject;
  std::shared_ptr<ICreateable<T>> m_MyObject;
};

// Copies of a template under a parent, handed out as their component C (T = C*).
template <typename C>
class TemplateFactory : public ICreateable<C*> {
 public:
  TemplateFactory(std::shared_ptr<engine::Template> tpl, engine::Node* parent)
      : m_EnptyTemplate(std::move(tpl)),
        m_EnptyCanvas(parent ? parent->Handle() : engine::Ref<engine::Node>()) {}
  C* MyObject() override {
    engine::Node* parent = m_EnptyCanvas.Get();
    if (!m_EnptyTemplate || !parent) {
      engine::Log::Error("TemplateFactory: no template or parent");
      return nullptr;
    }
    engine::Node* copy = m_EnptyTemplate->Instantiate(*parent);
    C* c = copy ? copy->GetComponent<C>() : nullptr;
    if (!c)
      engine::Log::Error("TemplateFactory: the copy of " + m_EnptyTemplate->Name() +
                         " lacks the component asked for");
    return c;
  }

 private:
  std::shared_ptr<engine::Template> m_EnptyTemplate;
  engine::Ref<engine::Node> m_EnptyCanvas;
};
