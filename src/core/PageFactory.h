/*
 * Hands out page-flow processes as IChangePage, keeping their concrete classes out of callers'
 * includes.
 */
#pragma once

#include <memory>

#include "core/IChangePage.h"

namespace Controller {

class PageFactory {
 public:
  static std::shared_ptr<IChangePage> Create(EProcess process);
};

}  // namespace Controller
