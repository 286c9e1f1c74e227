#pragma once

#include "core/DataManager.h"
#include "core/Enums.h"

// What both page-flow processes need of the registry.
namespace page_flow {

Model::DataManager& Data();
void LoadSceneOf(EPage page);

}  // namespace page_flow
