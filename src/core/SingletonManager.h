#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ConstClass.h"
#include "core/DataManager.h"
#include "core/ILayerManager.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "engine/Node.h"

namespace engine {
class World;
class Canvas;
class Template;
class RectTransform;
}  // namespace engine

class IViewManager;
class IAudioManager;
class IQuestionBank;
class IUpdate;
class IShareManager;
class Loader;
class Internet;
class UpdateManager;

namespace Model {
class LayerManager;
struct SheetSettings;
class StringManager;
class QuestionBank;
class IOManager;
class ResultHistory;
class ListSettings;
}  // namespace Model

// The one registry: every service of the app, built on first use and kept for the run. It
// makes only its persistent root and its packs itself; the app's composition root, handed
// in with Bind, makes and wires the services.
class SingletonManager {
 public:
  using Builder = std::function<void(SingletonManager&)>;

  struct TemplateNames {
    static constexpr const char* CANVAS_EVENTSYSTEM = "EventSystem";
    static constexpr const char* LAYER = "LayerManager";
    static constexpr const char* SHEET = "JsonManager";
    static constexpr const char* LOADER = "Canvas_Loading";
  };

  // The world the registry is built in (the app's, or a test's) and what builds its services.
  // Must be set before the first Instance().
  static void Bind(engine::World& world, Builder build);
  static SingletonManager& Instance();
  // The registry if it exists, else none (for code that runs while things are torn down).
  static SingletonManager* TryInstance();
  // Drops the registry (tests, shutdown); its objects under the persistent root are destroyed.
  static void Reset();

  ~SingletonManager();
  SingletonManager(const SingletonManager&) = delete;
  SingletonManager& operator=(const SingletonManager&) = delete;

  engine::World& World() const { return *world_; }
  engine::Node* DontDestoryRoot() const { return root_.Get(); }
  engine::RectTransform* DontDestoryRootTransform() const;
  Model::ResourceManager* ResourceManager() const { return resources_.get(); }
  ResourcePack* m_PublicPack() const { return publicPack_; }
  ::IViewManager* IViewManager();
  ::IAudioManager* IAudioManager() const { return audio_.get(); }
  ::ILayerManager* ILayerManager();
  ::IUpdate* IUpdate();
  ::Internet* Internet() const { return internet_.get(); }
  Model::QuestionBank* QuestionBank() const { return questions_.get(); }
  ::IQuestionBank* IQuestionBank() const { return questionOptions_; }
  // The sheet download's settings; none when the app was started without them.
  const Model::SheetSettings* SheetSettings() const { return sheetSettings_.get(); }
  Model::StringManager* StringManager() const { return strings_.get(); }
  Model::DataManager* DataManager() const { return data_.get(); }
  Model::IOManager* IOManager() const { return io_.get(); }
  // What each list drew; none when the app was built without it.
  Model::ResultHistory* ResultHistory() const { return history_.get(); }
  // How each list plays (no repeats, weights); none when the app was built without them.
  Model::ListSettings* ListSettings() const { return listSettings_.get(); }
  ::Loader* Loader() const { return loader_.Get(); }
  // The share service, made on first request; none when the app was built without one.
  ::IShareManager* ShareManager() { return makeShareManager_ ? makeShareManager_() : nullptr; }

  std::shared_ptr<engine::Template> GetObject(const std::string& name);
  engine::Node* InstantiateObject(const std::shared_ptr<engine::Template>& tpl);
  Model::LayerManager* GetViewManager();
  void SetLoader(engine::Canvas* canvas);

  // The composition root puts the services it makes in their places.
  void SetAudioManager(std::shared_ptr<::IAudioManager> audio) { audio_ = std::move(audio); }
  void SetIOManager(std::shared_ptr<Model::IOManager> io) { io_ = std::move(io); }
  void SetResultHistory(std::shared_ptr<Model::ResultHistory> history) {
    history_ = std::move(history);
  }
  void SetListSettings(std::shared_ptr<Model::ListSettings> settings) {
    listSettings_ = std::move(settings);
  }
  void SetStringManager(std::shared_ptr<Model::StringManager> strings) {
    strings_ = std::move(strings);
  }
  void SetDataManager(std::unique_ptr<Model::DataManager> data) { data_ = std::move(data); }
  void SetInternet(std::shared_ptr<::Internet> internet) { internet_ = std::move(internet); }
  void SetQuestionBank(std::shared_ptr<Model::QuestionBank> bank, ::IQuestionBank* options) {
    questions_ = std::move(bank);
    questionOptions_ = options;
  }
  void SetSheetSettings(std::shared_ptr<const Model::SheetSettings> settings) {
    sheetSettings_ = std::move(settings);
  }
  void SetShareManagerMaker(std::function<::IShareManager*()> make) {
    makeShareManager_ = std::move(make);
  }
  void SetViewManagerMaker(std::function<std::shared_ptr<::IViewManager>()> make) {
    makeViewManager_ = std::move(make);
  }

 private:
  explicit SingletonManager(engine::World& world);
  void BuildRoot();

  engine::World* world_;
  engine::Ref<engine::Node> root_;
  std::unique_ptr<Model::ResourceManager> resources_;
  ResourcePack* publicPack_ = nullptr;
  std::function<std::shared_ptr<::IViewManager>()> makeViewManager_;
  std::shared_ptr<::IViewManager> viewManager_;
  std::function<::IShareManager*()> makeShareManager_;
  std::shared_ptr<::IAudioManager> audio_;
  engine::Ref<Model::LayerManager> layerManager_;
  engine::Ref<UpdateManager> update_;
  std::shared_ptr<::Internet> internet_;
  std::shared_ptr<Model::QuestionBank> questions_;
  ::IQuestionBank* questionOptions_ = nullptr;
  std::shared_ptr<Model::StringManager> strings_;
  std::unique_ptr<Model::DataManager> data_;
  std::shared_ptr<Model::IOManager> io_;
  std::shared_ptr<Model::ResultHistory> history_;
  std::shared_ptr<Model::ListSettings> listSettings_;
  std::shared_ptr<const Model::SheetSettings> sheetSettings_;
  engine::Ref<::Loader> loader_;
  // A template that lacked its component is not instantiated again.
  bool layerTemplateFailed_ = false;
};
