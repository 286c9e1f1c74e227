/*
 * Marks LOADING as the current page when the component starts, then has the frame dispatcher call
 * GoNext once after LOAD_TIME seconds.
 */
#include "core/Loader.h"

#include "core/ConstClass.h"
#include "core/IToolbar.h"
#include "core/IUpdate.h"
#include "core/IViewManager.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

void Loader::Start() {
  SingletonManager& reg = SingletonManager::Instance();
  // Without an assigned canvas, the one on this component's own node is used.
  reg.SetLoader(m_Canvas ? m_Canvas : GetComponent<engine::Canvas>());
  reg.IViewManager()->SetInformation<EPage>(EPage::LOADING);
  reg.IUpdate()->AddCountDownTimeFunction(DUpdateFunction::Bind(this, &Loader::GoNext), LOAD_TIME);
}

void Loader::GoNext() {
  SingletonManager::Instance().IViewManager()->GoNextPage(true);
}

void Loader::SetToolbar() {
  // The leading :: is needed below, because inside this class plain SetToolbar means the method
  // and not the data type.
  if (IToolbar* toolbar = SingletonManager::Instance().IViewManager()->GetToolbar())
    toolbar->SetToolButton(::SetToolbar{});
}

void Loader::InitBG() {
  SingletonManager::Instance().IViewManager()->ChangeBackGround(nullptr);
}
