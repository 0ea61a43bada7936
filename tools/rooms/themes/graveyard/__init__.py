"""The Burial Grounds: what the graveyard's themes share."""
