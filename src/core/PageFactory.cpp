/*
 * Makes a new page-flow process on each call, so callers share no state through it; a value
 * outside the enumeration gives null.
 */
#include "core/PageFactory.h"

#include "core/OptionProcess.h"
#include "core/SceneProcess.h"

namespace Controller {

std::shared_ptr<IChangePage> PageFactory::Create(EProcess process) {
  switch (process) {
    case EProcess::SCENE:
      return std::make_shared<Model::SceneProcess>();
    case EProcess::OPTION:
      return std::make_shared<Model::OptionProcess>();
  }
  return nullptr;
}

}  // namespace Controller
