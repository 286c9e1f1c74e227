#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "core/Enums.h"

// A page-flow process: where next and back lead, and carrying out the move.
class IChangePage {
 public:
  virtual ~IChangePage() = default;
  virtual EPage LastPage(EPage current) = 0;
  virtual EPage NextPage(EPage current) = 0;
  virtual void GoPage(EPage page) = 0;
  virtual void SetPage(EPage page) = 0;
  virtual bool IsProcessable(EPage page) = 0;
};

using DOpitionProcess = std::function<bool(EPage)>;

namespace Model {

class SceneProcess : public IChangePage {
 public:
  // No press yet: the quit window opens with the first back press, not at the start.
  float m_fLastTime = -std::numeric_limits<float>::infinity();
  EPage LastPage(EPage current) override;
  EPage NextPage(EPage current) override;
  void GoPage(EPage page) override;
  void SetPage(EPage page) override;
  bool IsProcessable(EPage page) override;
  void CheckQuit();
};

class OptionProcess : public IChangePage {
 public:
  DOpitionProcess m_OpitionProcess;
  EPage LastPage(EPage current) override;
  EPage NextPage(EPage current) override;
  void GoPage(EPage page) override;
  void SetPage(EPage page) override;
  bool IsProcessable(EPage page) override;
};

}  // namespace Model

namespace Controller {

class PageFactory {
 public:
  static std::shared_ptr<IChangePage> Create(EProcess process);
};

}  // namespace Controller
