package org.tarvelmont.game;

/** A host that offers none of the game's methods. */
public final class BareActivity {
  private BareActivity() {}
}
