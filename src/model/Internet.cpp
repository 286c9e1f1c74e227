/*
 * Answers from engine::HasLocalNetwork() on each call and keeps no state.
 */
#include "model/Internet.h"

#include "engine/Network.h"

EInternet Internet::InternetState(EInternet) const {
  return engine::HasLocalNetwork() ? EInternet::WIFI : EInternet::NOT;
}
