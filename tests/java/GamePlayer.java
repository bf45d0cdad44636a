package com.zq;

import pelagon.EngineLink;

/** A bridge for the tests. It tells the object "Witness" what it was asked. */
public class GamePlayer {
  private static final String WRAPPER = "AndroidPlatformWrapper";

  private boolean started;

  public void initZqSDK(Runnable activity, String key) {
    started = activity == null && key.isEmpty();
  }

  public boolean isZqRewardLoaded() {
    return started;
  }

  public boolean isZqInterLoaded() {
    return false;
  }

  public void showZqRewardAd(String tag, String finished, String failed) throws InterruptedException {
    Thread ad = new Thread(() -> EngineLink.post(WRAPPER, tag.equals("skipped") ? failed : finished, tag));
    ad.start();
    ad.join();
  }

  public void TAEventPropertie(String key, String json) {
    EngineLink.post("Witness", key, json + " has " + json.codePointCount(0, json.length()));
  }

  public void ZqAdjustEvent(String token, Boolean isSetOrderId) {
    EngineLink.post("Witness", token, "boxed " + isSetOrderId);
  }

  public void ZqAdjustEvent(String token, boolean isSetOrderId) {
    EngineLink.post("Witness", token, "plain " + isSetOrderId);
  }

  public void showComment() {
    throw new IllegalStateException("no store");
  }

  public boolean isSelf(Object other, int answer) {
    return other == this && answer == -42;
  }
}
