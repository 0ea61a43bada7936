"""The Contamination Area: what the chemical works' themes share."""
